#include "buses/bus_placer.h"

#include <iostream>

#include "buses/bus.h"
#include "roads/tool_cell.h"
#include "world/game.h"

namespace qv {

// Only a cell of plain road takes a bus; it stands in the middle of the cell's grid-space square.
void BusPlacer::onPointer(Game& game) {
    if (!releasedOnMap(game, Button::Left)) return;
    const Cell c = toolCell(*this);
    if (game.dshouse.read(c.i, c.j) != kRoadOccupied) return;
    std::cerr << "created\n";
    const Point at = gridCentre(c);
    game.room.create<Bus>(game, at.x, at.y);
}

void BusPlacer::onStep(Game& game) { followPointer(game, *this); }

void BusPlacer::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

}  // namespace qv
