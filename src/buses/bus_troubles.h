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

// The troubles the bus is in now, one bit each (troubleBit), worked out in one pass: the warnings
// ask this of every bus in every frame. Troubles of the way count only for a bus out on the map: a bus in a
// garage stand finds no path from there, and that is no trouble.
unsigned troublesOf(Game& game, const Bus& bus);
inline constexpr unsigned troubleBit(BusTrouble t) { return 1u << static_cast<unsigned>(t); }

// The bus panel's own tests, which its status messages have always used.
bool panelNoWayToNextStop(Game& game, const Bus& bus);
bool panelNoWayToFuel(Game& game, const Bus& bus);
bool panelNoWayToGarage(Game& game, const Bus& bus);
bool panelNoFuelInStock(Game& game, const Bus& bus);

}  // namespace qv
