// What the player does to stations, one function each: place one with the station tool, upgrade it to its
// next level and remove it from its panel. Each answers done (with the upgrade's price booked) or refused with
// the reason; the tool and the panel keep their sounds, slides and latches.
#pragma once

#include "world/action_result.h"
#include "world/company_limits.h"
#include "world/coords.h"

namespace qv {

class Game;
class StationPanel;

// A station on a straight or end piece of road with nothing else on it and no station on the eight cells
// around it: the building, its Station and its sign, bound to the registry row offered next. Every station
// building or covered cell around the cell is marked as blocked, whether the station goes up or not. Free.
ActionResult placeStation(Game& game, Cell c);
// Upgrade k (1..5) of the panel's station, from level k to k + 1, for its price; a blocked upgrade 3 marks the
// first cell in its way.
ActionResult upgradeStation(Game& game, StationPanel& panel, int k);
// Removes the panel's station: its Station, its registry row, its sign; its cells go back to road and free
// land. Nothing is refunded.
ActionResult removeStation(Game& game, StationPanel& panel);

}  // namespace qv
