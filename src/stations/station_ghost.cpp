#include "stations/station_ghost.h"

#include "art/catalog.h"
#include "world/coords.h"

namespace qv {

void StationGhost::onCreate(Game&) {
    sprite = art::spr_st_01b;
    frame = 0;
}

void StationGhost::onStep(Game&) { depth = kDepth; }

void StationGhost::drawWorld(Game&, DrawList& out) {
    // Its position is a grid-space point; the image stands where a bus's would.
    const Point at = gridToWorld(position(), kOnRoadImageLift);
    out.image(Layer::World, {.sprite = sprite, .x = at.x, .y = at.y, .depth = depth});
}

}  // namespace qv
