#include "buses/route_check.h"

#include <cmath>

#include "buses/bus.h"
#include "world/game.h"

namespace qv {

namespace {
bool wayBetween(Game& game, Point from, Point to) { return game.mproad.findPath(from, to).has_value(); }

int stopsOf(const Bus& bus) {
    const double n = bus.localstops;
    return n == std::floor(n) && n >= 1 && n <= kRouteStops ? static_cast<int>(n) : 0;
}
}  // namespace

std::vector<RouteLeg> routeLegs(Game& game, const Bus& bus) {
    std::vector<RouteLeg> legs;
    const int n = stopsOf(bus);
    if (n == 0) return legs;
    const auto add = [&](Point from, int stop) {
        legs.push_back({from, bus.stop(stop), stop, wayBetween(game, from, bus.stop(stop))});
    };
    add(kGaragePoint, 1);
    for (int k = 2; k <= n; ++k) add(bus.stop(k - 1), k);
    if (n >= 2) add(bus.stop(n), 1);
    return legs;
}

std::string depotReachNote(Game& game, const Bus& bus) {
    if (stopsOf(bus) == 0) return "";
    const Point first = bus.stop(1);
    const bool fuel = wayBetween(game, first, kFuelPoint);
    const bool garage = wayBetween(game, first, kGaragePoint);
    if (fuel && garage) return "";
    if (!fuel && !garage) return "No road from this route reaches the fuel station or the garage";
    return fuel ? "No road from this route reaches the garage" : "No road from this route reaches the fuel station";
}

}  // namespace qv
