// What the route editor shows of a route the bus cannot drive: each leg with no way over the road (from the
// garage point to stop 1, from each stop to the next, from the last back to stop 1), and whether the roads of
// the route reach the fuel point and the garage point at all.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace qv {

class Bus;
class Game;

struct RouteLeg {
    Point from;  // grid space
    Point to;
    int stop;    // the stop the leg leads to, 1..8
    bool drivable;
};

// The legs of the bus's route in driving order; none while it has no stop.
std::vector<RouteLeg> routeLegs(Game& game, const Bus& bus);

// One line for the editor naming the stops no road leads from to the fuel point or the garage point ("this
// route" when it is every stop); empty when every stop reaches both or the route has no stop.
std::string depotReachNote(Game& game, const Bus& bus);

}  // namespace qv
