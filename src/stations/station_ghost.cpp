#include "stations/station_ghost.h"

#include "art/catalog.h"
#include "world/coords.h"

namespace qv {

namespace {
// Its position is a grid-space point; the image stands 5 right of and 7.5 above its cell's world centre.
constexpr Point kDrawOffset{3755, -45};
}  // namespace

void StationGhost::onCreate(Game&) {
    sprite = art::spr_st_01b;
    frame = 0;
}

void StationGhost::onStep(Game&) { depth = kDepth; }

void StationGhost::drawWorld(Game&, DrawList& out) {
    const Point p = project(position());
    out.image(Layer::World, {.sprite = sprite, .x = p.x + kDrawOffset.x, .y = p.y + kDrawOffset.y, .depth = depth});
}

}  // namespace qv
