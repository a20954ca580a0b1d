// What the player buys at the fuel station, one function: unlock a fuel kind, or buy a batch of refills of a
// kind already unlocked. It answers done (with the money booked under fuel kinds or fuel) or refused with the
// reason; the panel keeps its slides and its click.
#pragma once

#include "world/action_result.h"
#include "world/fuel_kinds.h"

namespace qv {

class Game;

// What a press on a kind's button buys: the unlock while a lockable kind is locked, a batch otherwise.
struct FuelOffer {
    double price;
    bool unlocks;
};
FuelOffer fuelOffer(const Globals& g, FuelKind kind);

// Buys the kind's offer when the money covers it: an unlock leaves a single refill in stock, a batch adds eight.
ActionResult buyFuel(Game& game, FuelKind kind);

}  // namespace qv
