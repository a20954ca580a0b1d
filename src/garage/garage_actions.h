// What the player does in the garage, one function each: buy a bus into a stand, sell the bus of a stand,
// start it on its route, open the route editor on it (to add stops) and delete its route. Each answers done
// (with the money booked) or refused with the reason; the panel keeps its layouts, slides and sounds.
#pragma once

#include "world/action_result.h"
#include "world/company_limits.h"

namespace qv {

class Bus;
class Game;

// The bus in stand k (1..6): the one standing on the stand's point while the stand is taken, or none.
Bus* busInStand(Game& game, int stand);

// A new bus of the model (1..8) in the free stand, for the model's price; the shop offers a model once its
// fuel kind has been bought, and the company keeps at most 30 buses.
ActionResult buyBus(Game& game, int stand, int model);
// The stand's bus goes for its price less its wear; a figure below 0 pays nothing. The stand is free after.
ActionResult sellBus(Game& game, int stand);
// The stand's bus leaves for the garage point and drives its route; it needs a first stop.
ActionResult startBus(Game& game, int stand);
// Opens the route editor on the stand's bus, so the next picks add its stops, or closes it when it is open.
ActionResult editRoute(Game& game, int stand);
// The stand's bus keeps its stand and loses every stop; it needs a first stop to lose.
ActionResult deleteRoute(Game& game, int stand);

}  // namespace qv
