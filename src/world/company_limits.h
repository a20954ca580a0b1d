// How large a company may grow: the top bar shows the fleet and the stations against these, the garage and
// the station tool refuse beyond them, and a load skips what a save holds beyond them.
#pragma once

namespace qv {

inline constexpr int kMostBuses = 30;
inline constexpr int kMostStations = 30;

}  // namespace qv
