// Road auto-tiling: a road cell takes the shape of the neighbours that carry road at this moment.
#pragma once

#include "world/coords.h"

namespace qv {

class Game;

// Gives a road cell the shape code of its current neighbours and notes their mask in `tiletoadd`; a cell
// without road, on the board or off it, is left alone. Only the road grid changes.
void retileRoadCell(Game& game, Cell c);

// Re-tiles the four neighbours of a cell, in the order up, left, right, down, each before the next.
void retileNeighbours(Game& game, Cell c);

}  // namespace qv
