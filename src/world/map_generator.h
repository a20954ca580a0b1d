// Map generation: the reserved blocks stamped on every start, and a new map of towns and scenery.
#pragma once

#include "world/coords.h"

namespace qv {

class Game;

// The fuel-station and garage blocks with their roads, over whatever the cells held.
void stampReservedBlocks(Game& game);

// One town's streets (shape into the road grid, road-occupied into the house grid) and its houses (its
// centre and house codes into the house grid). Writes that fall off the board are dropped.
void layTownStreets(Game& game, Cell site, int templateNumber);
void layTownHouses(Game& game, Cell site, int templateNumber);
// Both, streets first, as a lone town on an empty map gets them.
void stampTown(Game& game, Cell site, int templateNumber);

// Stamps the reserved blocks; then, unless a saved house grid exists, generates a new map and lays its tiles.
void generateMapAtStart(Game& game);

}  // namespace qv
