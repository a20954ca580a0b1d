// Every frame of the catalog's images painted once at one scale and packed into as few textures as the
// renderer allows, because one texture draws several times faster than one texture per image.
#pragma once

#include <span>
#include <vector>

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
    std::span<const AtlasPiece> pieces;  // the frame without its empty blocks, for renderers that blend slowly
};

class SpriteAtlas {
public:
    // Paints the given images (every frame of each) at `scale` of their catalog size.
    SpriteAtlas(SDL_Renderer* renderer, SpriteTable sprites, std::span<const SpriteId> which, double scale);

    double scale() const { return scale_; }
    // An empty frame for ids and frames the atlas does not hold.
    const AtlasFrame& frame(SpriteId sprite, int frame) const;

private:
    double scale_;
    std::vector<TexturePtr> pages_;
    std::vector<int> firstFrame_;  // per sprite id: index of its frame 0 in frames_, or -1
    std::vector<int> frameCount_;
    std::vector<AtlasFrame> frames_;
    std::vector<AtlasPiece> pieces_;
    AtlasFrame none_;
};

// Every id of a sprite table, for atlases that hold all images.
std::vector<SpriteId> allSprites(SpriteTable sprites);

}  // namespace qv::sdl
