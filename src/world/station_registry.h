// The station registry: one row of 30 per station, and the scan for the first free row.
#pragma once

#include <optional>

#include "world/game.h"

namespace qv {

namespace station_col {
inline constexpr int Column = 0;  // station cell i - 1
inline constexpr int Row = 1;     // station cell j - 1
inline constexpr int Type = 2;    // 0 = row free, 1..11 station type
inline constexpr int Waiting = 3;
inline constexpr int Activity = 4;
}  // namespace station_col

// The lowest row whose type column is 0, or nothing when all 30 are taken.
inline std::optional<int> firstFreeStationRow(const StationList& list) {
    for (int r = 0; r < kStationRows; ++r) {
        if (list[static_cast<std::size_t>(r)][station_col::Type] == 0) return r;
    }
    return std::nullopt;
}

}  // namespace qv
