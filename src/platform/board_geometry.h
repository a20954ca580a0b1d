// The board's shape, which the game and the renderer's outline share: 48 x 49 cells, each a diamond of
// 150 x 75 world pixels, cell (0, 0)'s centre at world x 3750 on the top edge of the picture.
#pragma once

namespace qv {

inline constexpr int kBoardCols = 48;
inline constexpr int kBoardRows = 49;
inline constexpr double kCellW = 150;   // diamond width in world pixels
inline constexpr double kCellH = 75;    // diamond height; also the grid-space square's side
inline constexpr double kOriginX = 3750; // world x of cell (0, 0)'s centre

}  // namespace qv
