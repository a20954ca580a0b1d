// Draws one frame of the game from its DrawList onto an SDL renderer: the world layer through the view,
// sorted by depth, then the 1024 x 768 screen layer scaled to the output. The window and screenshots share it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/draw.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sprite_atlas.h"
#include "platform/sdl/text_cache.h"
#include "platform/sprites.h"
#include "platform/view.h"

namespace qv::sdl {

class FrameRenderer {
public:
    // `images` are the ones packed into the atlases; a frame may draw only those.
    FrameRenderer(SDL_Renderer* renderer, SpriteTable sprites, std::span<const SpriteId> images);

    // Paints both atlases now rather than at the first frame that needs each.
    void prepare();
    // Clears the output and draws the frame; the caller presents it.
    void draw(const DrawList& list, const View& view);

private:
    // Layer units to output pixels.
    struct Mapping {
        double originX, originY, scaleX, scaleY;
        double x(double u) const { return (u - originX) * scaleX; }
        double y(double v) const { return (v - originY) * scaleY; }
    };

    const SpriteAtlas& atlasFor(const Mapping& m);
    void drawCommand(const DrawCommand& c, const Mapping& m);
    void drawImage(const DrawCommand& c, const Mapping& m);
    void drawText(const DrawCommand& c, const Mapping& m);
    void drawRect(const DrawCommand& c, const Mapping& m);

    SDL_Renderer* renderer_;
    SpriteTable sprites_;
    std::vector<SpriteId> images_;
    std::optional<SpriteAtlas> full_, half_;
    std::optional<FontLibrary> fonts_;  // opened at the first text, so frames without text never search for fonts
    TextCache text_;
    std::vector<const DrawCommand*> worldOrder_;
    int outW_ = 0, outH_ = 0;
};

// With no map art yet the board is still visible: the outlines of every cell, thin, under the world layer.
void drawBoardOutline(SDL_Renderer* renderer, const View& view, int outW, int outH);

}  // namespace qv::sdl
