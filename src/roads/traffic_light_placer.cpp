/*
 * Hands a left release on the map to placeTrafficLight for the cell where followPointer last put
 * the tool; tellRefusal's result decides whether the sound plays.
 */
#include "roads/traffic_light_placer.h"

#include "art/sounds.h"
#include "roads/road_actions.h"
#include "roads/tool_cell.h"
#include "world/game.h"
#include "world/refusal_line.h"

namespace qv {

void TrafficLightPlacer::onPointer(Game& game) {
    if (!releasedOnMap(game, Button::Left)) return;
    if (tellRefusal(game, placeTrafficLight(game, toolCell(*this)), *this)) game.playSound(art::sd_tl);
}

void TrafficLightPlacer::onStep(Game& game) { followPointer(game, *this); }

void TrafficLightPlacer::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

}  // namespace qv
