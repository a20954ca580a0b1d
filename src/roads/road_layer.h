// Lays the road tiles anew from the road grid, in the day or night look.
#pragma once

namespace qv {

class Game;

// Removes every road tile, then adds the image of each road cell's shape, by columns then rows.
void rebuildRoadLayer(Game& game);

}  // namespace qv
