/*
 * Visits every cell of the path grid and appends a translucent square for each one that meets the
 * view, coloured by whether the cell is free.
 */
#include "world/path_overlay.h"

namespace qv {

namespace {
constexpr Colour kFreeColour{40, 200, 60};
constexpr Colour kBlockedColour{220, 40, 40};
constexpr double kOpacity = 0.3;
}  // namespace

void drawPathOverlay(const PathGrid& grid, const View& view, DrawList& out) {
    const double size = grid.cellSize();
    for (int i = 0; i < grid.cols(); ++i) {
        for (int j = 0; j < grid.rows(); ++j) {
            // With a cell size of 10, cell (2, 1) spans x 20 to 30 and y 10 to 20.
            const Box square{size * i, size * j, size * (i + 1), size * (j + 1)};
            if (!view.intersects(square)) continue;
            out.rect(Layer::World, {.x = square.left, .y = square.top, .w = size, .h = size,
                                    .colour = grid.isFree(i, j) ? kFreeColour : kBlockedColour,
                                    .alpha = kOpacity, .depth = kPathOverlayDepth});
        }
    }
}

}  // namespace qv
