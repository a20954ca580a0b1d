// What the garage does to the bus of a stand: its route through the route editor, clearing its route, sending
// it out from the garage point, and its sale price.
#pragma once

namespace qv {

class Bus;
class Game;

// The bus has a first stop to drive to; without one it cannot be started and has no route to clear.
bool hasFirstStop(const Bus& bus);

// Opens the route editor on the bus, or closes it when it is open (as the bus panel's editor control does).
void toggleRouteEditorFor(Game& game, Bus& bus);

// The bus stays in its stand with no route: every stop slot unset, its goal the garage point; the editor closes.
void clearRoute(Game& game, Bus& bus);

// The bus leaves its stand for the garage point and drives its route from its next route tick (the bus side is
// the upkeep's startFromStand); the editor closes and the selection is given up.
void sendOutFromGarage(Game& game, Bus& bus);

// What the bus sells for: its price less its wear; a negative figure pays nothing.
double salePrice(const Bus& bus);

}  // namespace qv
