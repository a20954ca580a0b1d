// Upkeep of a bus as the garage sees it: the six stand flags, which stand a bus stands in, and the start of a
// bus's engine in its stand. The bus's own fuel, wear, service, parking and loss live in bus_upkeep.cpp.
#pragma once

namespace qv {

class Bus;
class Game;
struct Globals;

// The flag of garage stand k (1..6), `empty1`..`empty6`: free, or taken while a bus stands in it.
inline constexpr double kStandFree = 0;
inline constexpr double kStandTaken = 2;
double& garageStandFlag(Globals& g, int k);
double garageStandFlag(const Globals& g, int k);
// The free stand with the lowest number, or 0 when all six are taken.
int lowestFreeStand(const Globals& g);
// The stand 1..6 the bus stands in, or 0 when it stands anywhere else.
int standOf(const Bus& bus);

// The bus side of an engine start in the garage: the bus leaves its stand for the garage point, where its next
// route tick takes its next goal, and tests after 380 steps whether it finds a way. A bus that parked itself
// still stands at the end of its last way and counts the garage point as the arrival at its next stop; when
// that stop lies beyond its route (the route was shortened or cleared while it was parked) it starts again from
// its first stop, or it would seek an unset stop, find no way and go back to a stand for ever. The garage frees
// the stand, gives up the selection and closes the route editor itself.
void startFromStand(Game& game, Bus& bus);

}  // namespace qv
