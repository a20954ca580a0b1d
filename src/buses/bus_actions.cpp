#include "buses/bus_actions.h"

#include "buses/bus.h"
#include "world/cell_codes.h"
#include "world/game.h"

namespace qv {

namespace {

constexpr double kGarageTimers = 30;  // route tick and path request of a bus sent to the garage
constexpr double kGarageReached = 100;

// The bus drives to the garage point from where it is; `park` makes it stay there.
void sendToGarage(Bus& bus, bool park) {
    // The bus stops on its old way until it has the new one, so that it never arrives at its old stop with the
    // garage as its goal: it would park from there, or count the stop as an arrival and forget the garage.
    bus.follower.end();
    bus.servicesent = 1;
    bus.startx = bus.x;
    bus.starty = bus.y;
    bus.setGoal(kGaragePoint);
    bus.setTimer(Bus::RouteTick, kGarageTimers);
    bus.setTimer(Bus::PathRequest, kGarageTimers);
    bus.reached2 = kGarageReached;
    bus.path = 0;
    if (park) bus.parking = 1;
}

bool onItsWay(const Bus& bus) { return bus.pathPosition() > 0 && bus.pathPosition() < 1; }

}  // namespace

ActionResult sendBusHome(Game& game, Bus& bus) {
    game.g.xxx = 0;
    game.g.yyy = 0;
    bus.localstops = 1;
    bus.setStop(1, kGaragePoint);
    for (int k = 2; k <= kRouteStops; ++k) bus.setStop(k, {});
    // The one-stop route starts from its beginning: a bus standing at the end of a way would otherwise count
    // that stop as an arrival and take an unset stop after it as its goal.
    bus.reached = 0;
    if (bus.pathPosition() == 1) bus.setPathPosition(0);
    sendToGarage(bus, true);
    game.g.stopcount = 1;
    return actionDone();
}

ActionResult sendBusToService(Game&, Bus& bus, bool park) {
    if (!onItsWay(bus)) return refused("A bus is sent for service while it drives, not while it stands");
    sendToGarage(bus, park);
    return actionDone();
}

ActionResult mayPickRouteStop(const Game& game, Cell c) {
    if (game.g.stopcount >= kRouteStops) return refused("A route has at most eight stops");
    if (!isStationBuilding(game.dshouse.read(c.i, c.j))) return refused("Pick a station's road cell");
    return actionDone();
}

ActionResult pickRouteStop(Game& game, Cell c) {
    if (ActionResult may = mayPickRouteStop(game, c); !may.done()) return may;
    Globals& g = game.g;
    const Point stopPoint = gridCentre(c);
    g.xxx = stopPoint.x;
    g.yyy = stopPoint.y;
    g.stopcount += 1;
    return actionDone();
}

}  // namespace qv
