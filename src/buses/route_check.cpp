/*
 * Runs a path search on `mproad` for each leg of a route and from each stop to both depots, giving
 * a list for drawing and a sentence for reading. Nothing is kept between calls, so each call
 * repeats its searches.
 */
#include "buses/route_check.h"

#include <cmath>
#include <utility>

#include "buses/bus.h"
#include "world/game.h"

namespace qv {

namespace {
bool wayBetween(Game& game, Point from, Point to) { return game.mproad.findPath(from, to).has_value(); }

// The count is a double: a fraction such as 2.5, or one outside 1..kRouteStops, gives 0, which
// keeps later stop indexes in range.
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
    // With one stop this leg would start and end on the same point.
    if (n >= 2) add(bus.stop(n), 1);
    return legs;
}

std::string depotReachNote(Game& game, const Bus& bus) {
    const int n = stopsOf(bus);
    // The stops no road leads from to the point, each by its number in the route.
    const auto cutOff = [&](Point depot) {
        std::vector<int> stops;
        // Ascending order lets the two lists be compared directly below.
        for (int k = 1; k <= n; ++k)
            if (!wayBetween(game, bus.stop(k), depot)) stops.push_back(k);
        return stops;
    };
    const auto named = [n](const std::vector<int>& stops) {
        if (static_cast<int>(stops.size()) == n) return std::string("this route");
        std::string words = stops.size() == 1 ? "stop " : "stops ";
        // Stops 1, 3 and 4 of five become "stops 1, 3 and 4".
        for (std::size_t k = 0; k < stops.size(); ++k) {
            if (k > 0) words += k + 1 == stops.size() ? " and " : ", ";
            words += std::to_string(stops[k]);
        }
        return words;
    };
    const std::vector<int> fuel = cutOff(kFuelPoint), garage = cutOff(kGaragePoint);
    if (fuel.empty() && garage.empty()) return "";
    if (fuel == garage) return "No road from " + named(fuel) + " reaches the fuel station or the garage";
    std::string note;
    for (const auto& [stops, depot] : {std::pair{&fuel, "the fuel station"}, std::pair{&garage, "the garage"}}) {
        // If only the garage is cut off, its part then opens the sentence.
        if (stops->empty()) continue;
        note += note.empty() ? "No road from " : "; none from ";
        note += named(*stops) + " reaches " + depot;
    }
    return note;
}

}  // namespace qv
