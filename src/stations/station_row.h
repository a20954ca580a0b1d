// A registry row as an object holds it: a number that is a row only when it names one of the 30 rows.
#pragma once

#include <array>
#include <cstddef>
#include <cmath>
#include <optional>

#include "world/coords.h"
#include "world/game.h"

namespace qv {

// The row a station object's number names, or none: a loaded or damaged number may lie outside 0..29 or carry
// a fraction, and then the object has no row to read or write.
inline std::optional<std::size_t> stationRow(double number) {
    if (!(number >= 0 && number < kStationRows)) return std::nullopt;
    const auto row = static_cast<std::size_t>(number);
    if (static_cast<double>(row) != number) return std::nullopt;
    return row;
}

// The cell a station noted as its column and row less 1 (its object's stationx/stationy, its row's first two
// columns), or none when they name no cell of the board.
inline std::optional<Cell> notedStationCell(double column, double row) {
    const double i = column + 1;
    const double j = row + 1;
    if (!(i >= 0 && i < kBoardCols && j >= 0 && j < kBoardRows)) return std::nullopt;
    if (i != std::floor(i) || j != std::floor(j)) return std::nullopt;
    return Cell{static_cast<int>(i), static_cast<int>(j)};
}

inline std::array<double, kStationCols>* stationRowOf(Game& game, double number) {
    const std::optional<std::size_t> row = stationRow(number);
    return row ? &game.stationlist[*row] : nullptr;
}

}  // namespace qv
