// The catalog's images painted at one scale and packed into a few large textures as they arrive from the
// painter, because one texture draws several times faster than one texture per image.
#pragma once

#include <vector>

#include "sdl/image_painter.h"
#include "sdl/sdl_handles.h"
#include "platform/sprites.h"

namespace qv::sdl {

struct AtlasPiece {
    SDL_Rect source{};
    bool opaque = false;  // every pixel fully covered, so it may be copied without blending
};

struct AtlasFrame {
    SDL_Texture* texture = nullptr;  // null: the frame paints nothing
    SDL_Rect source{};
    bool opaque = false;
    std::vector<AtlasPiece> pieces;  // the frame without its empty blocks, for renderers that blend slowly
};

class SpriteAtlas {
public:
    SpriteAtlas(SDL_Renderer* renderer, SpriteTable sprites, double scale);

    double scale() const { return scale_; }
    // Frame numbers wrap like an animation's: the frame of the image a number stands for, or -1 for an image
    // that is not in the catalog or has no frames.
    int frameIndex(SpriteId sprite, int frame) const;
    // A frame of an image already painted, or null while it is not.
    const AtlasFrame* ready(SpriteId sprite, int frame) const;
    // Notes that the frame is asked of the painter with this urgency; false when it need not be asked again
    // (it is painted, or was asked at least as urgently).
    bool ask(SpriteId sprite, int frame, PaintUrgency urgency);
    // Whether a frame on screen has asked for this one and it is not here yet.
    bool wanted(SpriteId sprite, int frame) const;
    // Uploads a painted frame of this atlas's scale; it is ready from now on.
    void add(const PaintedImage& image);

private:
    // A stretch of the page's width and the height its frames reach there.
    struct Span {
        int x, w, top;
    };
    struct Page {
        TexturePtr texture;
        int w, h;
        std::vector<Span> skyline;  // left to right, covering the whole width
    };
    struct Place {
        SDL_Texture* texture;
        int x, y;
    };
    enum class State : unsigned char { Unasked, Asked, Ready };
    struct Status {
        State state = State::Unasked;
        PaintUrgency urgency = PaintUrgency::Later;
    };

    // A place for a w x h block (a frame with its transparent margin), on a new page when none has room.
    bool place(int w, int h, Place& out);
    bool placeOn(Page& page, int w, int h, Place& out);
    bool newPage(int w, int h);

    SDL_Renderer* renderer_;
    SpriteTable sprites_;
    double scale_;
    SDL_ScaleMode scaleMode_;
    int pageLimitW_, pageLimitH_;
    std::vector<Page> pages_;
    // The status and the place of every frame, by sprite id and frame.
    struct Entry {
        Status status;
        AtlasFrame frame;
    };
    Entry* entry(SpriteId sprite, int frame);
    const Entry* entry(SpriteId sprite, int frame) const;
    std::vector<std::vector<Entry>> entries_;
};

}  // namespace qv::sdl
