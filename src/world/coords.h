// The two coordinate spaces of the board: world pixels (isometric picture) and grid space (the path plane).
#pragma once

#include <cmath>

#include "platform/board_geometry.h"
#include "platform/geometry.h"

namespace qv {

struct Cell {
    int i = 0;
    int j = 0;
    friend bool operator==(Cell, Cell) = default;
};

// The diamond numbers (n, m) of cell (0, 0) are (25, -25): its centre lies 25 diamond widths right of x = 0.
inline constexpr int kOriginDiamonds = static_cast<int>(kOriginX / kCellW);
// Where paths end in a cell: the cell size halved with the fraction dropped.
inline constexpr double kPathInset = static_cast<int>(kCellH / 2);

// The cell under a world point: m, n are the nearest integers to y/75 -/+ x/150; points on an edge go up.
inline Cell cellOfWorld(Point p) {
    const int m = static_cast<int>(std::floor(p.y / kCellH - p.x / kCellW + 0.5));
    const int n = static_cast<int>(std::floor(p.y / kCellH + p.x / kCellW + 0.5));
    return {n - kOriginDiamonds, m + kOriginDiamonds};
}
inline Point cellCentre(Cell c) { return {kCellW / 2 * (c.i - c.j) + kOriginX, kCellH / 2 * (c.i + c.j)}; }
inline Point snapToCell(Point p) { return cellCentre(cellOfWorld(p)); }
// Top-left corner of a cell's 150 x 75 floor image.
inline Point floorTopLeft(Cell c) {
    return {kCellW / 2 * (c.i - c.j) + (kOriginX - kCellW / 2), kCellH / 2 * (c.i + c.j) - kCellH / 2};
}

inline Point gridCentre(Cell c) { return {kCellH * c.i + kCellH / 2, kCellH * c.j + kCellH / 2}; }
inline Point pathPoint(Cell c) { return {kCellH * c.i + kPathInset, kCellH * c.j + kPathInset}; }
inline Cell cellOfGrid(Point g) {
    return {static_cast<int>(std::floor(g.x / kCellH)), static_cast<int>(std::floor(g.y / kCellH))};
}
// Grid space to the projected plane; the world point lies kOriginX right and half a cell up from it.
inline Point project(Point g) { return {g.x - g.y, (g.x + g.y) / 2}; }
// The world point of a grid point, moved by `lift` world pixels: where a picture of a thing at that grid point
// stands. The lift and the board's offset are added first, so each picture lands on the same pixel it always has.
inline Point gridToWorld(Point g, Point lift = {}) {
    const Point p = project(g);
    return {p.x + (kOriginX + lift.x), p.y + (lift.y - kCellH / 2)};
}

// The picture of a thing on the road (a bus, a station's ghost) stands 5 right of and 7.5 above the road's world
// point under it.
inline constexpr Point kOnRoadImageLift{5, -7.5};
// Route marks (stop numbers, the mark of a leg no bus can drive) stand half a pixel below a road's world point,
// at the whole-pixel inset paths use.
inline constexpr Point kRouteMarkLift{0, kCellH / 2 - kPathInset};

}  // namespace qv
