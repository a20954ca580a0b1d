// The frame as data: every image, text and rectangle one step draws, in the world or the screen layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/sprites.h"

namespace qv {

enum class Layer : std::uint8_t { World, Screen };
enum class DrawKind : std::uint8_t { Image, Text, Rect };
enum class HAlign : std::uint8_t { Left, Centre, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

struct Colour {
    std::uint8_t r = 255, g = 255, b = 255;
    friend bool operator==(Colour, Colour) = default;
};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

struct DrawCommand {
    Layer layer = Layer::World;
    DrawKind kind = DrawKind::Image;
    SpriteId sprite = kNoSprite;
    int frame = 0;
    double x = 0, y = 0;
    double depth = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;  // degrees, counter-clockwise
    double alpha = 1;
    Colour colour = kWhite;  // tint for images, colour for text and rectangles
    // Text and rectangles.
    std::string text;
    int font = 1;  // font1..font7
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    double w = 0, h = 0;  // rectangle size
};

struct ImageDraw {
    SpriteId sprite;
    int frame = 0;
    double x = 0, y = 0;
    double depth = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
    double alpha = 1;
    Colour tint = kWhite;
};

struct TextDraw {
    std::string text;
    double x = 0, y = 0;
    int font = 1;
    Colour colour = kWhite;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    double alpha = 1;
    double depth = 0;
    double xscale = 1, yscale = 1;
};

struct RectDraw {
    double x = 0, y = 0, w = 0, h = 0;
    Colour colour = kBlack;
    double alpha = 1;
    double depth = 0;
};

// While not recording, appends are dropped: a step whose frame nobody looks at pays for no list, and the list
// keeps the last frame that was drawn.
class DrawList {
public:
    // Inline, so that a caller's arguments for a frame nobody draws cost next to nothing.
    void image(Layer layer, const ImageDraw& d) {
        if (recording_) append(layer, d);
    }
    void text(Layer layer, const TextDraw& d) {
        if (recording_) append(layer, d);
    }
    void rect(Layer layer, const RectDraw& d) {
        if (recording_) append(layer, d);
    }
    // Where the list stands now, to append again some of what is drawn after it (see repeat).
    std::size_t mark() const { return commands_.size(); }
    // Appends again, in their order, the commands since the mark that `pick` gives a command for (itself or a
    // changed copy), seeing each with the commands drawn after it; nothing while not recording.
    using Pick = std::function<std::optional<DrawCommand>(const DrawCommand&, std::span<const DrawCommand> later)>;
    void repeat(std::size_t since, const Pick& pick);
    void clear() { commands_.clear(); }
    void setRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }

private:
    void append(Layer layer, const ImageDraw& d);
    void append(Layer layer, const TextDraw& d);
    void append(Layer layer, const RectDraw& d);

    std::vector<DrawCommand> commands_;
    bool recording_ = true;
};

}  // namespace qv
