#include "roads/road_auto_tiler.h"

#include "roads/road_shapes.h"
#include "world/game.h"
#include "world/probe_cell.h"

namespace qv {

// Only the road grid changes: the cell keeps its houses and its path-grid state.
void RoadAutoTiler::onCreate(Game& game) {
    const Cell c = snapInstanceToCell(*this);
    if (isRoadCode(game.dsroad.read(c.i, c.j))) {
        const int mask = roadNeighbourMask(game.dsroad, c);
        game.g.tiletoadd = mask;
        game.dsroad.write(c.i, c.j, roadShapeCode(mask));
    }
    game.room.remove(*this);
}

void retileNeighbours(Game& game, Cell c) {
    for (const RoadNeighbour& n : kRoadNeighbours) {
        const Point centre = cellCentre(neighbourOf(c, n));
        game.room.create<RoadAutoTiler>(game, centre.x, centre.y);
    }
}

}  // namespace qv
