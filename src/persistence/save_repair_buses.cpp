// The buses of a loaded game made to agree with the stations and the garage: no route keeps a stop where no
// station stands, and the six stand flags say which stands hold a bus.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>
#include <vector>

#include "buses/bus.h"
#include "buses/bus_upkeep.h"
#include "persistence/save_repair_audit.h"
#include "world/cell_codes.h"
#include "world/game.h"

namespace qv {

namespace {

bool isUnset(Point stop) { return stop.x == 0 && stop.y == 0; }
// A bus sent home has the garage point as its one stop; no station stands there, and none needs to.
bool isGaragePoint(Point stop) { return stop.x == kGaragePoint.x && stop.y == kGaragePoint.y; }

bool onStationBuilding(const Game& game, Point stop) {
    const std::optional<Cell> c = boardCellOfGrid(stop);
    return c && isStationBuilding(game.dshouse.read(c->i, c->j));
}

std::string busText(const Bus& bus) { return "the bus at " + pointText(bus.position()); }

// Whole numbers in 0..top only; anything else a damaged save holds is left as it is.
bool isCount(double v, double top) { return v >= 0 && v <= top && v == std::floor(v); }

// A stop whose station is gone is taken out of the route, and the stops after it move up, so the route looks
// as the route editor would have made it without that station: a route with a gap would send the bus to an
// unset stop, where it finds no way and waits for ever. The stop count shrinks with it, and `reached` (the
// stop the bus last reached, the one it heads for being the next) moves down by the stops taken out up to the
// one it heads for, so that it goes on to the same station it would have gone to after it. A bus on its way
// to a removed station still drives there, as it does after a removal in play.
void takeOutStops(Bus& bus, const std::array<bool, kRouteStops + 1>& out) {
    int kept = 0;
    int outUpToCount = 0;
    int outUpToNext = 0;
    for (int k = 1; k <= kRouteStops; ++k) {
        if (out[static_cast<std::size_t>(k)]) {
            if (k <= bus.localstops) ++outUpToCount;
            if (k <= bus.reached + 1) ++outUpToNext;
            continue;
        }
        bus.setStop(++kept, bus.stop(k));
    }
    for (int k = kept + 1; k <= kRouteStops; ++k) bus.setStop(k, {});
    if (isCount(bus.localstops, kRouteStops)) bus.localstops -= outUpToCount;
    // A bus heading for stop 1 of a removed station takes the new stop 1 at its start of the lap; on its way it
    // goes on from stop 2, which misses one stop once.
    if (isCount(bus.reached, kLastReachedStop)) bus.reached = std::max(0.0, bus.reached - outUpToNext);
}

}  // namespace

void auditRouteStops(Game& game, RepairAudit& audit) {
    game.room.each<Bus>([&](Bus& bus) {
        std::array<bool, kRouteStops + 1> out{};
        std::ostringstream line;
        line << busText(bus) << " has stops on no station:";
        bool any = false;
        for (int k = 1; k <= kRouteStops; ++k) {
            const Point stop = bus.stop(k);
            if (isUnset(stop) || isGaragePoint(stop) || onStationBuilding(game, stop)) continue;
            out[static_cast<std::size_t>(k)] = true;
            any = true;
            line << " " << k << " " << pointText(stop);
        }
        if (!any) return;
        line << "; taken out of its route";
        audit.found(line.str(), [&] { takeOutStops(bus, out); });
    });
}

// A bus stands in a stand exactly when it stands on the stand's point. The garage shows and sells the first of
// the buses on one point; any other bus there moves to the lowest stand no bus stands in, and when there is
// none it is sent out of the garage as an engine start does, which keeps the bus the player paid for.
void auditGarageStands(Game& game, RepairAudit& audit) {
    std::array<std::vector<Bus*>, kGarageStands + 1> inStand;
    game.room.each<Bus>([&](Bus& bus) {
        if (const int k = standOf(bus)) inStand[static_cast<std::size_t>(k)].push_back(&bus);
    });
    // A bus in a stand is parked, or waits where it was bought; one said to be heading for the garage would
    // park again from the stand at its next look and leave its stand marked taken behind it.
    for (const std::vector<Bus*>& buses : inStand)
        for (Bus* bus : buses)
            if (bus->parking == kHeadingForGarage)
                audit.found(busText(*bus) + " stands in a stand but was heading for the garage; now parked",
                            [bus] { bus->parking = kParkedByItself; });
    std::array<bool, kGarageStands + 1> occupied{};
    for (int k = 1; k <= kGarageStands; ++k) occupied[static_cast<std::size_t>(k)] = !inStand[static_cast<std::size_t>(k)].empty();
    for (int k = 1; k <= kGarageStands; ++k) {
        const std::vector<Bus*>& buses = inStand[static_cast<std::size_t>(k)];
        for (std::size_t n = 1; n < buses.size(); ++n) {
            Bus& extra = *buses[n];
            int to = 0;
            for (int s = 1; s <= kGarageStands && to == 0; ++s)
                if (!occupied[static_cast<std::size_t>(s)]) to = s;
            std::ostringstream line;
            line << "a second bus stands in stand " << k << "; ";
            if (to != 0) {
                occupied[static_cast<std::size_t>(to)] = true;
                line << "moved to stand " << to;
                audit.found(line.str(), [&extra, to] {
                    extra.moveTo(standPoint(to));
                });
            } else {
                line << "no stand is free, so it is sent out of the garage";
                audit.found(line.str(), [&] { startFromStand(game, extra); });
            }
        }
    }
    for (int k = 1; k <= kGarageStands; ++k) {
        double& flag = garageStandFlag(game.g, k);
        const double should = occupied[static_cast<std::size_t>(k)] ? kStandTaken : kStandFree;
        if (flag == should) continue;
        std::ostringstream line;
        line << "stand " << k << " was marked " << flag << " with " << (should == kStandTaken ? "a bus" : "no bus")
             << " in it; now " << should;
        audit.found(line.str(), [&flag, should] { flag = should; });
    }
}

}  // namespace qv
