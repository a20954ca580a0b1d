/*
 * Draws a town's name sign in its day or night frame and finds the label whose name a player sees
 * at a point.
 */
#include "world/town_label.h"

#include <cmath>

#include "art/catalog.h"
#include "platform/fields.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr int kNightFrames = 40;
constexpr double kSignOffsetX = 10;
}  // namespace

void TownLabel::onCreate(Game&) {
    depth = kDepth;
    sprite = art::spr_table_empty;
}

void TownLabel::drawWorld(Game& game, DrawList& out) {
    // The stored frame stays the day one: name number 7 shows frame 7 by day and 47 by night.
    const int shown = static_cast<int>(frame) + (game.g.daytime == 1 ? kNightFrames : 0);
    out.image(Layer::World, {.sprite = sprite, .frame = shown, .x = x + kSignOffsetX, .y = y, .depth = depth});
}

const TownLabel* townNamedNear(Game& game, Point p) {
    const TownLabel* nearest = game.room.nearest<TownLabel>(p);
    if (!nearest) return nullptr;
    const SpriteMeta& m = game.sprites()[static_cast<std::size_t>(art::spr_table_empty)];
    const TownLabel* onTop = nearest;
    game.room.each<TownLabel>([&](const TownLabel& label) {
        // Offsets are taken from the nearest label, not from onTop, so a chain of overlapping
        // signs cannot lead further away. The last match visited wins.
        if (std::abs(label.x - nearest->x) < m.width && std::abs(label.y - nearest->y) < m.height) onTop = &label;
    });
    return onTop;
}

void TownLabel::fields(FieldVisitor& v) {
    v.number({.save = "obj_cityname_depth"}, depth);
    v.number({"frame", "obj_cityname_imageindex"}, frame);
    v.number({"szoveg", "obj_cityname_szoveg"}, szoveg);
}

}  // namespace qv
