#include "world/town_label.h"

#include "art/catalog.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr int kNightFrames = 40;
constexpr double kSignOffsetX = 10;
}  // namespace

void TownLabel::onCreate(Game&) { depth = kDepth; }

void TownLabel::drawWorld(Game& game, DrawList& out) {
    const int shown = static_cast<int>(frame) + (game.g.daytime == 1 ? kNightFrames : 0);
    out.image(Layer::World, {.sprite = art::spr_table_empty, .frame = shown, .x = x + kSignOffsetX, .y = y, .depth = depth});
}

void TownLabel::describe(FieldSink& out) const {
    out.number("szoveg", szoveg);
    out.number("frame", frame);
}

}  // namespace qv
