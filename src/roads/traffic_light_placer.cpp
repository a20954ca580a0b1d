#include "roads/traffic_light_placer.h"

#include "art/sounds.h"
#include "roads/tool_cell.h"
#include "roads/traffic_light.h"
#include "world/game.h"

namespace qv {

// A light goes on junctions only; a second light on the same cell sorts itself out at the next step.
void TrafficLightPlacer::onPointer(Game& game) {
    if (!game.input.released(0, Button::Left)) return;
    const Cell c = toolCell(*this);
    const TrafficLightVariant* variant = trafficLightForRoad(game.dsroad.read(c.i, c.j));
    if (!variant) return;
    game.playSound(art::sd_tl);
    const Point at = gridCentre(c);
    game.room.create<TrafficLight>(game, at.x, at.y, *variant);
}

void TrafficLightPlacer::onStep(Game& game) { followPointer(game, *this); }

void TrafficLightPlacer::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

}  // namespace qv
