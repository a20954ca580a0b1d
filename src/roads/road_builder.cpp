#include "roads/road_builder.h"

#include "art/sounds.h"
#include "roads/road_actions.h"
#include "roads/road_auto_tiler.h"
#include "roads/road_layer.h"
#include "roads/road_shapes.h"
#include "roads/tool_cell.h"
#include "world/cell_codes.h"
#include "world/game.h"
#include "world/probe_cell.h"
#include "world/refusal_line.h"

namespace qv {

// Releases arrive before the per-step updates, so the builder acts where the pointer stood last step.
void RoadBuilder::onPointer(Game& game) {
    if (releasedOnMap(game, Button::Left)) layRoad(game);
    if (releasedOnMap(game, Button::Right)) removeRoad(game);
}

void RoadBuilder::onStep(Game& game) {
    moveToPointer(game, *this);
    snapInstanceToCell(*this);
}

void RoadBuilder::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

// A release that ends a flick of the view lays nothing.
void RoadBuilder::layRoad(Game& game) {
    if (game.g.scrolling == 0 &&
        tellRefusal(game, qv::layRoad(game, snapInstanceToCell(*this)), *this))
        game.playSound(art::sd_road, true);
    rebuildRoadLayer(game);
}

void RoadBuilder::removeRoad(Game& game) {
    if (tellRefusal(game, qv::removeRoad(game, snapInstanceToCell(*this)), *this)) game.playSound(art::sd_road, true);
    rebuildRoadLayer(game);
}

bool takeUpRoad(Game& game, Cell c) {
    if (game.dshouse.read(c.i, c.j) != kRoadOccupied) return false;
    game.dsroad.write(c.i, c.j, kNoRoad);
    game.mproad.setFree(c.i, c.j, false);
    game.dshouse.write(c.i, c.j, kFreeLand);
    retileNeighbours(game, c);
    return true;
}

}  // namespace qv
