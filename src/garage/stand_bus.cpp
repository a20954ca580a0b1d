/*
 * Handles the route, departure and price of a parked bus; an x of 0 in stop 1 stands for no route.
 */
#include "garage/stand_bus.h"

#include "buses/bus.h"
#include "buses/bus_upkeep.h"
#include "buses/route_marker.h"
#include "world/game.h"

namespace qv {

bool hasFirstStop(const Bus& bus) { return bus.stop(1).x != 0; }

void toggleRouteEditorFor(Game& game, Bus& bus) {
    if (routeEditorOpen(game)) {
        closeRouteEditor(game);
    } else {
        openRouteEditor(game, bus);
    }
}

void clearRoute(Game& game, Bus& bus) {
    closeRouteEditor(game);
    bus.editable = 0;
    bus.localstops = 0;
    bus.startx = bus.x;
    bus.starty = bus.y;
    bus.setGoal(kGaragePoint);
    // Emptying slot 1 is what makes hasFirstStop refuse an engine start afterwards.
    for (int k = 1; k <= kRouteStops; ++k) bus.setStop(k, {});
}

void sendOutFromGarage(Game& game, Bus& bus) {
    closeRouteEditor(game);
    startFromStand(game, bus);
    Globals& g = game.g;
    g.selected = 0;
    g.editable = 0;
    g.stopcount = 0;
}

// Wear can exceed value: 400 less 450 gives -50, so callers check the sign.
double salePrice(const Bus& bus) { return bus.value - bus.age; }

}  // namespace qv
