#include "buses/bus_troubles.h"

#include "buses/bus.h"
#include "buses/bus_upkeep.h"
#include "world/fuel_kinds.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr double kRefillLevel = 100;  // below it a bus at the fuel point waits for a refill

bool headsFor(const Bus& bus, Point p) { return bus.goal().x == p.x && bus.goal().y == p.y; }
bool outOnTheMap(const Bus& bus) { return bus.parking != 2 && standOf(bus) == 0; }

// Its goal is one of its route's stops: set, and neither the fuel point nor the garage point.
bool headsForAStop(const Bus& bus) {
    return bus.goal().x != 0 && bus.goal().y != 0 && !headsFor(bus, kFuelPoint) && !headsFor(bus, kGaragePoint);
}
}  // namespace

bool panelNoWayToNextStop(Game&, const Bus& b) {
    return b.noway == 1 && b.goal().x != 0 && b.goal().y != 0 && b.reached != 0;
}

bool panelNoWayToFuel(Game&, const Bus& b) {
    return b.pathPosition() == 0 && headsFor(b, kFuelPoint) && b.gaslevel < 1 && b.path != 0;
}

bool panelNoWayToGarage(Game&, const Bus& b) { return headsFor(b, kGaragePoint) && b.path != 0; }

bool panelNoFuelInStock(Game& game, const Bus& b) {
    return b.pathPosition() == 1 && headsFor(b, kFuelPoint) && b.gaslevel < kRefillLevel &&
           fuelStock(game.g, b.model().fuel) <= 0;
}

unsigned troublesOf(Game& game, const Bus& bus) {
    unsigned found = 0;
    const auto note = [&](BusTrouble t, bool holds) {
        if (holds) found |= troubleBit(t);
    };
    note(BusTrouble::BadlyWorn, bus.service1 < kBadlyWornCondition);
    note(BusTrouble::Exploding, bus.timer(Bus::FocusView) > 0 || bus.timer(Bus::Explode) > 0);
    // The troubles of the way, read from the bus's own fields first: most buses are in none, and those spare
    // the look for a garage stand and the path search.
    unsigned way = 0;
    const auto noteWay = [&](BusTrouble t, bool holds) {
        if (holds) way |= troubleBit(t);
    };
    noteWay(BusTrouble::NoWayToFuel, panelNoWayToFuel(game, bus));
    noteWay(BusTrouble::NoWayToGarage, panelNoWayToGarage(game, bus));
    noteWay(BusTrouble::NoFuelInStock, panelNoFuelInStock(game, bus));
    const bool mayHaveNoWay = bus.noway == 1 && headsForAStop(bus);
    if ((way == 0 && !mayHaveNoWay) || !outOnTheMap(bus)) return found;
    // Also on the way to its first stop, which the panel leaves unsaid. `noway` keeps what the bus's last test
    // found, and in a stand that test finds no way from the stand itself: a bus just started from there keeps
    // that until its first request, so the way is asked again from where the bus stands now.
    noteWay(BusTrouble::NoWayToNextStop, mayHaveNoWay && !bus.wayToGoalFromHere(game));
    return found | way;
}

}  // namespace qv
