/*
 * Carries out the garage's bus commands against the game's state and reports each outcome as an
 * ActionResult. The stand flag and the bus's exact position together tie a bus to a stand: buying
 * sets both, and selling, starting and the route actions find their bus through the same lookup.
 * Checks come first, so a refusal leaves the stand flags and the set of buses as they were.
 */
#include "garage/garage_actions.h"

#include <string>

#include "buses/bus.h"
#include "buses/bus_models.h"
#include "buses/bus_upkeep.h"
#include "buses/route_marker.h"
#include "garage/garage_layout.h"
#include "garage/stand_bus.h"
#include "world/fuel_kinds.h"
#include "world/game.h"

namespace qv {

namespace {

std::string standName(int stand) { return "Stand " + std::to_string(stand); }

// What the player is told when a stand holds no bus to act on.
ActionResult noBusIn(int stand) { return refused(standName(stand) + " holds no bus"); }

}  // namespace

// The range test must run first, as the flag is looked up by stand number. The nearest bus counts
// only when its coordinates equal the stand's point exactly, so a bus driving close by is not
// mistaken for the parked one.
Bus* busInStand(Game& game, int stand) {
    if (stand < 1 || stand > garage::kStands || garageStandFlag(game.g, stand) == kStandFree) return nullptr;
    const Point at = standPoint(stand);
    Bus* b = game.room.nearest<Bus>(at);
    return b && b->x == at.x && b->y == at.y ? b : nullptr;
}

ActionResult buyBus(Game& game, int stand, int model) {
    const BusModel* m = busModel(model);
    if (!m) return refused("There is no such bus model");
    if (stand < 1 || stand > garage::kStands) return refused("Choose a stand for the bus");
    Globals& g = game.g;
    const FuelKindInfo& fuel = fuelKind(m->fuel);
    if (fuelLocked(g, m->fuel)) return refused(std::string("Unlock ") + fuel.name + " at the fuel station first");
    if (game.room.count<Bus>() >= kMostBuses) return refused("A company may have at most " + std::to_string(kMostBuses) + " buses");
    if (garageStandFlag(g, stand) != kStandFree) return refused(standName(stand) + " is taken");
    if (!affords(g, m->price)) return notEnoughMoney(g, m->price);
    garageStandFlag(g, stand) = kStandTaken;
    const Point at = standPoint(stand);
    Bus& bus = game.room.create<Bus>(game, at.x, at.y);
    bus.type = model;
    bus.selected = 0;
    g.selected = 0;
    // The price is booked negated: a model costing 500 changes the money by -500.
    return paid(game, MoneyCategory::BusesBought, -m->price);
}

ActionResult sellBus(Game& game, int stand) {
    Bus* bus = busInStand(game, stand);
    if (!bus) return noBusIn(stand);
    // The price is worked out while the bus still exists; after the removal below, the pointer
    // must not be used.
    const double price = salePrice(*bus);
    // The editor must not keep writing picks for a bus that is gone.
    if (bus->editable == 1) closeRouteEditor(game);
    game.room.remove(*bus);
    garageStandFlag(game.g, stand) = kStandFree;
    // A figure of -200 still removes the bus and frees the stand, but books nothing.
    if (price < 0) return actionDone();
    return paid(game, MoneyCategory::BusesSold, price);
}

ActionResult startBus(Game& game, int stand) {
    Bus* bus = busInStand(game, stand);
    if (!bus) return noBusIn(stand);
    if (!hasFirstStop(*bus)) return refused("Give the bus a route before it starts");
    sendOutFromGarage(game, *bus);
    // From here busInStand gives none for this stand, whatever bus is near its point.
    garageStandFlag(game.g, stand) = kStandFree;
    return actionDone();
}

ActionResult editRoute(Game& game, int stand) {
    Bus* bus = busInStand(game, stand);
    if (!bus) return noBusIn(stand);
    toggleRouteEditorFor(game, *bus);
    return actionDone();
}

ActionResult deleteRoute(Game& game, int stand) {
    Bus* bus = busInStand(game, stand);
    if (!bus) return noBusIn(stand);
    if (!hasFirstStop(*bus)) return refused("The bus has no route to delete");
    clearRoute(game, *bus);
    return actionDone();
}

}  // namespace qv
