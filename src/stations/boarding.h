// What one bus call at a station takes and pays: the load table by bus model and station orientation, and
// the fare of a load for the time the bus has been under way.
#pragma once

#include <array>
#include <optional>

#include "world/cell_codes.h"

namespace qv {

struct StationLoad {
    int model;
    int orientationA;  // the bus's own capacity
    int orientationB;  // the larger halls of the other orientation fill a bus beyond it
};

inline constexpr std::array<StationLoad, 8> kStationLoads{{
    {1, 2, 20},
    {2, 4, 30},
    {3, 4, 40},
    {4, 20, 50},
    {5, 7, 55},
    {6, 10, 65},
    {7, 5, 60},
    {8, 7, 50},
}};

// How many one call takes, or none for a model the table does not hold.
inline constexpr std::optional<int> stationLoad(double model, StationOrientation o) {
    for (const StationLoad& l : kStationLoads)
        if (l.model == model) return o == StationOrientation::A ? l.orientationA : l.orientationB;
    return std::nullopt;
}

// 1000 a passenger for every five of the bus's 120-step ticks under way, which is 200 a passenger a tick:
// written that way, whole loads and ticks give a whole fare, with no fifth to round.
inline constexpr double kFarePerPassengerTick = 200;
inline constexpr double fareFor(double passengers, double timedistance) {
    return kFarePerPassengerTick * passengers * timedistance;
}

}  // namespace qv
