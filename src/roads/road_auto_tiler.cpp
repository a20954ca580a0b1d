/*
 * Reshapes cells that already carry road after a neighbour gains or loses it.
 */
#include "roads/road_auto_tiler.h"

#include "roads/road_shapes.h"
#include "world/game.h"

namespace qv {

void retileRoadCell(Game& game, Cell c) {
    if (!isRoadCode(game.dsroad.read(c.i, c.j))) return;
    const int mask = roadNeighbourMask(game.dsroad, c);
    game.g.tiletoadd = mask;
    game.dsroad.write(c.i, c.j, roadShapeCode(mask));
}

void retileNeighbours(Game& game, Cell c) {
    // The codes written are 1 to 16, never 0, so one retiling cannot alter the next cell's mask.
    for (const RoadNeighbour& n : kRoadNeighbours) retileRoadCell(game, neighbourOf(c, n));
}

}  // namespace qv
