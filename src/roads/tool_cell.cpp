#include "roads/tool_cell.h"

#include "art/catalog.h"
#include "world/game.h"
#include "world/probe_cell.h"

namespace qv {

namespace {
// In front of every house image, so the marker shows over buildings too.
constexpr double kMarkerDepth = -1000;
// The middle of a cell's grid-space square as the tools measure it.
constexpr double kTestOffset = 39;
}  // namespace

void followPointer(Game& game, Instance& tool) {
    moveToPointer(game, tool);
    probeCell(game, tool);
}

Box cellTestBox(const Game& game, Cell c) {
    const Box marker = game.sprites()[art::spr_cell].mask;
    return marker.moved(kCellH * c.i + kTestOffset, kCellH * c.j + kTestOffset);
}

void drawCellMarker(DrawList& out, const Instance& tool) {
    out.image(Layer::World, {.sprite = art::spr_cell, .x = tool.x, .y = tool.y, .depth = kMarkerDepth});
}

}  // namespace qv
