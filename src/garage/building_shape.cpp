#include "garage/building_shape.h"

#include <algorithm>

#include "world/coords.h"

namespace qv {

namespace {

// A world point shows a thing standing z pixels high over the ground point that lies z pixels lower in the
// picture. Along that vertical line gx - gy stays fixed and gx + gy grows by 2 a pixel, so the point shows
// the box when some gx + gy of the line's stretch up to the box's height falls inside its floor plan.
bool shows(Point world, const StandingBox& box) {
    const double d = world.x - kOriginX;             // gx - gy
    const double s0 = 2 * (world.y + kCellH / 2);    // gx + gy of the ground right under the point
    const double x0 = kCellH * box.firstCol, x1 = kCellH * box.lastCol;
    const double y0 = kCellH * box.firstRow, y1 = kCellH * box.lastRow;
    const double low = std::max({s0, 2 * x0 - d, 2 * y0 + d});
    const double high = std::min({s0 + 2 * box.height, 2 * x1 - d, 2 * y1 + d});
    return low <= high;
}

}  // namespace

bool overBuilding(Point world, const CellBlock& block, const StandingBox& building) {
    const StandingBox ground{double(block.firstCol), block.lastCol + 1.0, double(block.firstRow),
                             block.lastRow + 1.0, 0};
    return shows(world, ground) || shows(world, building);
}

}  // namespace qv
