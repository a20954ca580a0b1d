// The road shapes: which of a road cell's four neighbours also carry road, and the code 1..16 that says so.
#pragma once

#include <array>

#include "world/cell_codes.h"
#include "world/coords.h"
#include "world/grid.h"

namespace qv {

// A neighbour of a cell and its bit in the neighbour mask (8 up, 4 left, 2 right, 1 down).
struct RoadNeighbour {
    int di;
    int dj;
    int bit;
    const char* name;
};

// In the order the road tools visit them: up, left, right, down.
inline constexpr std::array<RoadNeighbour, 4> kRoadNeighbours{{
    {0, -1, 8, "up"},     // up and to the right on screen
    {-1, 0, 4, "left"},   // up and to the left
    {1, 0, 2, "right"},   // down and to the right
    {0, 1, 1, "down"},    // down and to the left
}};

struct RoadShape {
    int code;
    bool up, left, right, down;
    const char* shape;
};

inline constexpr std::array<RoadShape, kRoadShapeCount> kRoadShapes{{
    {1, false, false, false, false, "lone piece"},
    {2, false, false, false, true, "end, open down-left"},
    {3, false, false, true, false, "end, open down-right"},
    {4, false, false, true, true, "bend down-right / down-left"},
    {5, false, true, false, false, "end, open up-left"},
    {6, false, true, false, true, "bend up-left / down-left"},
    {7, false, true, true, false, "straight, up-left to down-right"},
    {8, false, true, true, true, "T, closed up-right"},
    {9, true, false, false, false, "end, open up-right"},
    {10, true, false, false, true, "straight, up-right to down-left"},
    {11, true, false, true, false, "bend up-right / down-right"},
    {12, true, false, true, true, "T, closed up-left"},
    {13, true, true, false, false, "bend up-right / up-left"},
    {14, true, true, false, true, "T, closed down-right"},
    {15, true, true, true, false, "T, closed down-left"},
    {16, true, true, true, true, "crossing"},
}};

// The shape code of a neighbour mask 0..15.
inline constexpr int roadShapeCode(int mask) { return mask + 1; }

inline constexpr Cell neighbourOf(Cell c, const RoadNeighbour& n) { return {c.i + n.di, c.j + n.dj}; }

// The mask of a cell's road neighbours; any road code connects, and cells off the board count as no road.
inline int roadNeighbourMask(const CellGrid& dsroad, Cell c) {
    int mask = 0;
    for (const RoadNeighbour& n : kRoadNeighbours) {
        const Cell nb = neighbourOf(c, n);
        if (dsroad.getOrZero(nb.i, nb.j) != 0) mask |= n.bit;
    }
    return mask;
}

}  // namespace qv
