// Laying the map's static images into the tile layers from the road and house grids, and clearing them.
#pragma once

#include "world/coords.h"

namespace qv {

class Game;

inline constexpr double kRoadTileDepth = 10000;
// Every image of a cell lies in this band: -(i + j) for the cell, one more for large stations.
inline constexpr double kCellLayersTop = 20;
inline constexpr double kCellLayersBottom = -119;

inline double cellDepth(Cell c) { return -(c.i + c.j); }

// For every cell, columns first: its house-grid images, then its road image; frees the path cell of every road.
// Adds tiles and removes none, in the day or night look chosen by `daytime`.
void placeWorldTiles(Game& game);
void clearCellLayers(Game& game);
void clearRoadLayer(Game& game);
// Clears both layers, switches `daytime` and lays every tile again.
void relayMap(Game& game, double daytime);

}  // namespace qv
