#include "stations/station_placer.h"

#include "art/catalog.h"
#include "world/game.h"
#include "world/probe_cell.h"

namespace qv {

namespace {
constexpr double kMarkerDepth = -1000;  // in front of the houses
}  // namespace

void StationPlacer::onStep(Game& game) {
    moveToPointer(game, *this);
    probeCell(game, *this);
}

void StationPlacer::drawWorld(Game&, DrawList& out) {
    out.image(Layer::World, {.sprite = art::spr_cell, .x = x, .y = y, .depth = kMarkerDepth});
}

}  // namespace qv
