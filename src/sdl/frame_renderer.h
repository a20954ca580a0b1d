// Draws one frame of the game from its DrawList onto an SDL renderer: the world layer through the view,
// sorted by depth, then the 1024 x 768 screen layer, both in the output's largest centred 4:3 area with black
// bars beside it. The window and screenshots share it.
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <optional>
#include <utility>
#include <span>
#include <vector>

#include "platform/draw.h"
#include "sdl/fonts.h"
#include "sdl/image_painter.h"
#include "sdl/sdl_handles.h"
#include "sdl/sprite_atlas.h"
#include "sdl/text_cache.h"
#include "platform/sprites.h"
#include "platform/view.h"

namespace qv::sdl {

// How the images are painted for the scales a frame shows them at.
enum class AtlasScales {
    // Full and half size, scaled while drawing: for a window that zooms every frame. A renderer without a GPU
    // also paints the scale a zoom in between settles at, since it scales images slowly.
    FullAndHalf,
    // Exactly the scale each layer is shown at, so nothing is scaled while drawing: for single frames.
    MatchOutput,
};

// What a frame drew of its images.
struct FrameImages {
    int drawn = 0;
    int notPainted = 0;      // left out: no scale of the image was painted yet
    int standIns = 0;        // drawn from another scale, or a night image from its day image, while it is painted
};

class FrameRenderer {
public:
    // Images are painted as frames first show them, on the painter's threads; `hook` is the painter's test hook.
    FrameRenderer(SDL_Renderer* renderer, SpriteTable sprites, AtlasScales scales,
                  ImagePainter::FrameHook hook = {});

    // Paints every frame of these images ahead of the frames that will show them, at the scale the next frame
    // draws the world at.
    void paintAhead(std::span<const SpriteId> images, PaintUrgency urgency);
    // Clears the output and draws the frame; the caller presents it. Unless told to draw what is ready, it waits
    // for every image it shows, so the frame never depends on how fast the painter is. Once the map has been
    // shown whole, frames that draw what is ready show a stand-in for its new images (a night image's day image,
    // another scale) and wait only for those with none, rather than show the map with holes.
    enum class Wait { ForImages, DrawReady };
    void draw(const DrawList& list, const View& view, Wait wait = Wait::ForImages);
    const FrameImages& lastFrame() const { return last_; }
    // The scales it keeps painted images at, smallest first.
    std::vector<double> paintedScales() const;

private:
    // Layer units to output pixels.
    struct Mapping {
        double originX, originY, scaleX, scaleY;
        double x(double u) const { return (u - originX) * scaleX; }
        double y(double v) const { return (v - originY) * scaleY; }
    };
    // A zoom the layer has been shown at for some frames in a row.
    struct ZoomTrack {
        double scale = 0;
        int frames = 0;
    };

    void ask(SpriteAtlas& atlas, SpriteId sprite, int frame, PaintUrgency urgency);
    // Moves painted images into their atlases: all of them, or those painted ahead only within a frame's budget.
    void collectPainted(bool all);
    void drawLayers(const DrawList& list, const View& view, Wait wait);
    double bestScale(const Mapping& m, ZoomTrack& track) const;
    SpriteAtlas& atlasAt(double scale);
    // Drops the atlases of every scale but these (and, where a GPU scales, full and half size).
    void dropUnused(std::initializer_list<double> keep);
    // Whether a stand-in (another scale, a night image's day image) may be drawn while this atlas's is painted.
    enum class StandIn { Will, Wont };
    void waitForImages(std::span<const DrawCommand* const> commands, SpriteAtlas& atlas, StandIn standIn);
    bool hasStandIn(SpriteId sprite, int frame) const;
    // The frame a command draws: from the atlas of the scale it is shown at best, or a stand-in while that is
    // painted; no frame when nothing can stand in yet.
    struct Found {
        const AtlasFrame* frame = nullptr;
        const SpriteAtlas* atlas = nullptr;
        bool standIn = false;
    };
    Found frameOf(const DrawCommand& c, SpriteAtlas& best);
    Found nearestPainted(SpriteId sprite, int frame, double scale) const;
    void drawCommand(const DrawCommand& c, const Mapping& m, SpriteAtlas& atlas);
    void drawImage(const DrawCommand& c, const Mapping& m, SpriteAtlas& best);
    void drawText(const DrawCommand& c, const Mapping& m);
    void drawRect(const DrawCommand& c, const Mapping& m);
    void copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dst, bool withoutBlending,
              SDL_RendererFlip flip);

    SDL_Renderer* renderer_;
    SpriteTable sprites_;
    AtlasScales scales_;
    ImagePainter painter_;
    std::map<double, SpriteAtlas> atlases_;  // by scale
    std::list<PaintedImage> arrived_;       // painted, not yet in an atlas
    std::vector<std::pair<SpriteId, PaintUrgency>> ahead_;  // to be asked once a frame tells the world's scale
    std::optional<FontLibrary> fonts_;  // opened at the first text, so frames without text never search for fonts
    TextCache text_;
    std::vector<const DrawCommand*> worldOrder_;
    std::vector<const DrawCommand*> screenOrder_;
    int outW_ = 0, outH_ = 0;  // the game area's size in output pixels
    bool drawPieces_ = false;  // the software renderer: skip empty blocks, copy opaque ones unblended
    ZoomTrack worldZoom_, screenZoom_;
    bool worldShownWhole_ = false;
    FrameImages last_;
};

// The output pixels the game is drawn in (gameAreaOf, to whole pixels).
SDL_Rect gameAreaPixels(int outW, int outH);

// With no map art yet the board is still visible: the outlines of every cell, thin, under the world layer.
void drawBoardOutline(SDL_Renderer* renderer, const View& view, int outW, int outH);

}  // namespace qv::sdl
