// The two coordinate spaces of the board: world pixels (isometric picture) and grid space (the path plane).
#pragma once

#include <cmath>

#include "platform/geometry.h"

namespace qv {

struct Cell {
    int i = 0;
    int j = 0;
    friend bool operator==(Cell, Cell) = default;
};

inline constexpr double kCellW = 150;   // diamond width in world pixels
inline constexpr double kCellH = 75;    // diamond height; also the grid-space square's side
inline constexpr double kOriginX = 3750; // world x of cell (0, 0)'s centre

// The cell under a world point: m, n are the nearest integers to y/75 -/+ x/150; points on an edge go up.
inline Cell cellOfWorld(Point p) {
    const int m = static_cast<int>(std::floor(p.y / 75 - p.x / 150 + 0.5));
    const int n = static_cast<int>(std::floor(p.y / 75 + p.x / 150 + 0.5));
    return {n - 25, m + 25};
}
inline Point cellCentre(Cell c) { return {75.0 * (c.i - c.j) + kOriginX, 37.5 * (c.i + c.j)}; }
inline Point snapToCell(Point p) { return cellCentre(cellOfWorld(p)); }
// Top-left corner of a cell's 150 x 75 floor image.
inline Point floorTopLeft(Cell c) { return {75.0 * (c.i - c.j) + 3675, 37.5 * (c.i + c.j) - 37.5}; }

inline Point gridCentre(Cell c) { return {75.0 * c.i + 37.5, 75.0 * c.j + 37.5}; }
// Where paths end: the cell size halved with the fraction dropped.
inline Point pathPoint(Cell c) { return {75.0 * c.i + 37, 75.0 * c.j + 37}; }
inline Cell cellOfGrid(Point g) {
    return {static_cast<int>(std::floor(g.x / 75)), static_cast<int>(std::floor(g.y / 75))};
}
// Grid space to the projected plane; add (3750, -37.5) for the world point.
inline Point project(Point g) { return {g.x - g.y, (g.x + g.y) / 2}; }
inline Point gridToWorld(Point g) {
    const Point p = project(g);
    return {p.x + kOriginX, p.y - 37.5};
}

}  // namespace qv
