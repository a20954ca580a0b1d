// Draws one frame of the game from its DrawList onto an SDL renderer: the world layer through the view,
// sorted by depth, then the 1024 x 768 screen layer, both in the output's largest centred 4:3 area with black
// bars beside it. The window and screenshots share it.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/draw.h"
#include "sdl/fonts.h"
#include "sdl/sdl_handles.h"
#include "sdl/sprite_atlas.h"
#include "sdl/text_cache.h"
#include "platform/sprites.h"
#include "platform/view.h"

namespace qv::sdl {

// How the images are painted for the scales a frame shows them at.
enum class AtlasScales {
    // Full and half size, painted once and scaled while drawing: for a window that zooms every frame.
    FullAndHalf,
    // Exactly the scale each layer is shown at, so nothing is scaled while drawing: for single frames.
    MatchOutput,
};

class FrameRenderer {
public:
    // `images` are the ones packed into the atlases; a frame may draw only those.
    FrameRenderer(SDL_Renderer* renderer, SpriteTable sprites, std::span<const SpriteId> images, AtlasScales scales);

    // Paints the full- and half-size atlases now rather than at the first frame that needs each.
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

    void drawLayers(const DrawList& list, const View& view);
    const SpriteAtlas& atlasFor(const Mapping& m);
    void drawCommand(const DrawCommand& c, const Mapping& m);
    void drawImage(const DrawCommand& c, const Mapping& m);
    void drawText(const DrawCommand& c, const Mapping& m);
    void drawRect(const DrawCommand& c, const Mapping& m);
    void copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dst, bool withoutBlending,
              SDL_RendererFlip flip);

    SDL_Renderer* renderer_;
    SpriteTable sprites_;
    std::vector<SpriteId> images_;
    AtlasScales scales_;
    std::map<double, SpriteAtlas> atlases_;  // by scale
    std::optional<FontLibrary> fonts_;  // opened at the first text, so frames without text never search for fonts
    TextCache text_;
    std::vector<const DrawCommand*> worldOrder_;
    std::vector<const DrawCommand*> screenOrder_;
    int outW_ = 0, outH_ = 0;  // the game area's size in output pixels
    bool drawPieces_ = false;  // the software renderer: skip empty blocks, copy opaque ones unblended
};

// The output pixels the game is drawn in (gameAreaOf, to whole pixels).
SDL_Rect gameAreaPixels(int outW, int outH);

// With no map art yet the board is still visible: the outlines of every cell, thin, under the world layer.
void drawBoardOutline(SDL_Renderer* renderer, const View& view, int outW, int outH);

}  // namespace qv::sdl
