/*
 * Sells a fuel kind's current offer: buyFuel acts on what fuelOffer names, and a price the money
 * does not cover returns before the stock is touched.
 */
#include "garage/fuel_actions.h"

#include "world/game.h"

namespace qv {

FuelOffer fuelOffer(const Globals& g, FuelKind kind) {
    const FuelKindInfo& k = fuelKind(kind);
    if (fuelLockable(kind) && fuelLocked(g, kind)) return {k.unlockPrice, true};
    return {k.batchPrice, false};
}

ActionResult buyFuel(Game& game, FuelKind kind) {
    Globals& g = game.g;
    const FuelOffer offer = fuelOffer(g, kind);
    if (!affords(g, offer.price)) return notEnoughMoney(g, offer.price);
    double& stock = fuelStock(g, kind);
    // An unlock sets the stock outright, dropping whatever value it held while locked.
    stock = offer.unlocks ? 1 : stock + kFuelBatch;
    return paid(game, offer.unlocks ? MoneyCategory::FuelKinds : MoneyCategory::Fuel, -offer.price);
}

}  // namespace qv
