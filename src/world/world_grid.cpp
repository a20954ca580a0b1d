#include "world/world_grid.h"

#include "world/game.h"

namespace qv {

void WorldGrid::onCreate(Game& game) {
    game.dsroad.fill(0);
    game.dshouse.fill(-4);
    game.mproad.blockAll();
    setTimer(0, 30);
}

void WorldGrid::describe(FieldSink& out) const { out.number("show1", show1); }

}  // namespace qv
