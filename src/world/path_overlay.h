// The debug view of the path grid: every cell as its square in grid space, free and blocked in two colours.
#pragma once

#include "platform/draw.h"
#include "platform/pathgrid.h"
#include "platform/view.h"

namespace qv {

// In front of everything else in the world.
inline constexpr double kPathOverlayDepth = -50000;

// Appends the squares that meet the view, unprojected, at 30 % opacity.
void drawPathOverlay(const PathGrid& grid, const View& view, DrawList& out);

}  // namespace qv
