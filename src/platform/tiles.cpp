/*
 * Keeps map tiles in one vector in laying order, which decides both what is drawn later and which
 * tile a lookup finds on top. Hidden depths are listed apart from the tiles, so hiding a depth
 * also covers tiles added to it afterwards.
 */
#include "platform/tiles.h"

#include <algorithm>

namespace qv {

namespace {
// Indexes the table unchecked; add keeps kNoSprite out.
Box tileBox(const Tile& t, SpriteTable sprites) {
    const SpriteMeta& m = sprites[static_cast<std::size_t>(t.sprite)];
    return {t.x, t.y, t.x + m.width, t.y + m.height};
}
}  // namespace

void TileLayers::add(SpriteId sprite, int frame, double x, double y, double depth) {
    if (sprite == kNoSprite) return;
    tiles_.push_back({sprite, frame, x, y, depth});
}

// The higher bound comes first; swapped bounds remove nothing.
void TileLayers::clearBand(double high, double low) {
    std::erase_if(tiles_, [&](const Tile& t) { return t.depth <= high && t.depth >= low; });
}

void TileLayers::setVisible(double depth, bool visible) {
    const auto hidden = std::ranges::find(hidden_, depth);
    if (visible && hidden != hidden_.end()) hidden_.erase(hidden);
    if (!visible && hidden == hidden_.end()) hidden_.push_back(depth);
}

std::vector<Tile> TileLayers::tilesAt(double depth) const {
    std::vector<Tile> out;
    std::copy_if(tiles_.begin(), tiles_.end(), std::back_inserter(out), [&](const Tile& t) { return t.depth == depth; });
    return out;
}

// Searches backwards so the last laid tile wins, hidden depths included. The pointer lasts until
// tiles are added or removed.
const Tile* TileLayers::tileAt(double depth, Point p, SpriteTable sprites) const {
    for (auto it = tiles_.rbegin(); it != tiles_.rend(); ++it) {
        if (it->depth == depth && tileBox(*it, sprites).contains(p)) return &*it;
    }
    return nullptr;
}

void TileLayers::draw(DrawList& out, const View& view, SpriteTable sprites) const {
    for (const Tile& t : tiles_) {
        if (!hidden_.empty() && !visible(t.depth)) continue;
        if (!view.intersects(tileBox(t, sprites))) continue;
        const SpriteMeta& m = sprites[static_cast<std::size_t>(t.sprite)];
        // Commands are placed by the image's origin: a corner at 100 with origin 16 is sent as
        // 116.
        out.image(Layer::World, {.sprite = t.sprite, .frame = t.frame, .x = t.x + m.originX, .y = t.y + m.originY, .depth = t.depth});
    }
}

}  // namespace qv
