// The troubles a bus can be in that the player must act on: worn out, stranded without a way, waiting for fuel
// nobody bought, about to explode. The bus panel shows some of them as status messages and the warnings list
// names every one of them; both read them here, so the two never disagree.
#pragma once

#include <array>

namespace qv {

class Bus;
class Game;

enum class BusTrouble { BadlyWorn, NoWayToFuel, NoWayToNextStop, NoWayToGarage, NoFuelInStock, Exploding };
inline constexpr std::array<BusTrouble, 6> kBusTroubles{BusTrouble::BadlyWorn,     BusTrouble::NoWayToFuel,
                                                       BusTrouble::NoWayToNextStop, BusTrouble::NoWayToGarage,
                                                       BusTrouble::NoFuelInStock, BusTrouble::Exploding};

// Below this condition a bus smokes, its first lamp blinks and it drives at half speed.
inline constexpr double kBadlyWornCondition = 20;

// Whether the bus is in that trouble now. Troubles of the way count only for a bus out on the map: a bus in a
// garage stand finds no path from there, and that is no trouble.
bool inTrouble(Game& game, const Bus& bus, BusTrouble trouble);

// The bus panel's own tests, which its status messages have always used.
bool panelNoWayToNextStop(Game& game, const Bus& bus);
bool panelNoWayToFuel(Game& game, const Bus& bus);
bool panelNoWayToGarage(Game& game, const Bus& bus);
bool panelNoFuelInStock(Game& game, const Bus& bus);

}  // namespace qv
