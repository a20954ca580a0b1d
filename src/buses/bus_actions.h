// What the player does to a bus from its panel and with the route editor, one function each: send it home to
// park, send it for service (to park after or to drive on), and pick a station as its next stop. Each answers
// done or refused with the reason; the panel and the marker keep their sounds.
#pragma once

#include "world/action_result.h"
#include "world/coords.h"

namespace qv {

class Bus;
class Game;

// The route becomes the garage point alone, and the bus goes there to park; at any time.
ActionResult sendBusHome(Game& game, Bus& bus);
// The bus goes to the garage from where it is and is serviced there; `park` keeps it in a stand after, else it
// drives on with its route. Only a bus on its way between two points can be sent.
ActionResult sendBusToService(Game& game, Bus& bus, bool park);
// The station on the cell becomes the edited route's next stop; a route holds at most eight.
ActionResult pickRouteStop(Game& game, Cell c);
// What pickRouteStop would answer, with nothing done.
ActionResult mayPickRouteStop(const Game& game, Cell c);

}  // namespace qv
