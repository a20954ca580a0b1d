#include "world/background.h"

#include "art/catalog.h"
#include "world/game.h"

namespace qv {

namespace {
// Copy (r, s) covers columns 6 r .. 6 r + 5 and rows 7 s .. 7 s + 6. Each step of r rises half a pixel
// against the cell lattice (224.5, not 225), so neighbouring copies overlap a little and leave no seam.
constexpr int kCopiesAcross = 8;
constexpr int kCopiesDown = 7;
Point copyTopLeft(int r, int s) { return {3225.0 + 450 * r - 525 * s, -37.5 + 224.5 * r + 262.5 * s}; }
}  // namespace

void Background::onCreate(Game&) { depth = kDepth; }

void Background::drawWorld(Game& game, DrawList& out) {
    const SpriteId image = game.g.daytime == 1 ? art::background_02 : art::background_01;
    const SpriteMeta& meta = game.sprites()[static_cast<std::size_t>(image)];
    for (int r = 0; r < kCopiesAcross; ++r) {
        for (int s = 0; s < kCopiesDown; ++s) {
            const Point p = copyTopLeft(r, s);
            if (!game.view.intersects({p.x, p.y, p.x + meta.width, p.y + meta.height})) continue;
            out.image(Layer::World, {.sprite = image, .x = p.x + meta.originX, .y = p.y + meta.originY, .depth = depth});
        }
    }
}

}  // namespace qv
