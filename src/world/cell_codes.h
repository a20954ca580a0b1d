// The cell codes of the road and house grids: what a code means, and the tests the game makes on them.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace qv {

// The road grid: 0 no road, 1..16 a road whose code is its shape (the shapes themselves: roads/road_shapes.h).
inline constexpr double kNoRoad = 0;
inline constexpr int kRoadShapeCount = 16;
// True for the codes 1..16 that mean road; 0 and "no value" are not road.
inline constexpr bool isRoadCode(double code) { return code >= 1 && code <= kRoadShapeCount; }

// The house grid. The values are summed around a station for its passengers, so they are numbers, not names.
inline constexpr double kFreeLand = -4;       // the only code road is laid on; what a cleared cell becomes
inline constexpr double kRoadOccupied = 1;    // road and nothing else: the only code that gives its road back
inline constexpr double kScenery940 = 940;
inline constexpr double kScenery990 = 990;
inline constexpr double kTownCentre = 5000;   // town sites awaiting their template: world/town_templates.h
inline constexpr double kReservedCell = 9999; // the blocks under the garage and the fuel station

// Two series of houses, one code every 10.
struct HouseSeries {
    double first;
    double last;
};
inline constexpr std::array<HouseSeries, 2> kHouseSeries{{{1010, 1150}, {2020, 2060}}};
inline constexpr double kHouseCodeStep = 10;

// A station at each of its six levels: the code of its own cell and the code of each neighbour cell that a
// level 4 to 6 building covers, for orientation A (road along up and down) and B (road along left and right).
enum class StationOrientation { A, B };

struct StationLevelCodes {
    int level;
    double buildingA, buildingB;
    double coveredA, coveredB;  // kNothingCovered below level 4

    constexpr double building(StationOrientation o) const { return o == StationOrientation::A ? buildingA : buildingB; }
    constexpr double covered(StationOrientation o) const { return o == StationOrientation::A ? coveredA : coveredB; }
};

inline constexpr double kNothingCovered = 0;
inline constexpr std::array<StationLevelCodes, 6> kStationLevels{{
    {1, 11000, 11001, kNothingCovered, kNothingCovered},
    {2, 12000, 12001, kNothingCovered, kNothingCovered},
    {3, 13000, 13001, kNothingCovered, kNothingCovered},
    {4, 14000, 14001, 14100, 14101},
    {5, 15000, 15001, 15100, 15101},
    {6, 16000, 16001, 16100, 16101},
}};

// Every station building and every covered cell has a code from here up.
inline constexpr double kFirstStationCode = 11000;
// A new station needs codes below this on all eight cells around it; no code lies between it and 11000.
inline constexpr double kStationNeighbourLimit = 10000;

inline constexpr bool isScenery(double code) { return code == kScenery940 || code == kScenery990; }

inline constexpr bool isHouse(double code) {
    return std::ranges::any_of(kHouseSeries, [code](const HouseSeries& s) {
        for (double house = s.first; house <= s.last; house += kHouseCodeStep)
            if (code == house) return true;
        return false;
    });
}

// The demolish tool clears scenery and houses; town centres, reserved cells and stations stay.
inline constexpr bool isDemolishable(double code) { return isScenery(code) || isHouse(code); }

// One of the twelve building codes: the cell a station stands on, which passengers and route stops look for.
inline constexpr bool isStationBuilding(double code) {
    return std::ranges::any_of(kStationLevels, [code](const StationLevelCodes& l) {
        return code == l.buildingA || code == l.buildingB;
    });
}
// A neighbour cell under a large station building; it is no station of its own.
inline constexpr bool isStationCover(double code) {
    return code != kNothingCovered && std::ranges::any_of(kStationLevels, [code](const StationLevelCodes& l) {
               return code == l.coveredA || code == l.coveredB;
           });
}

// The comparisons below are false for a cell off the board ("no value"), so each test is written the way its
// rule reads: a border cell shows no blocked mark, yet it does not count as clear either.
// A station building or a cell covered by one: what blocks placement beside it and gets the blocked mark.
inline constexpr bool isStationOrCovered(double code) { return code >= kFirstStationCode; }
// Holds no station building and is not covered by one.
inline constexpr bool isClearOfStations(double code) { return code < kFirstStationCode; }
// May stand next to a new station.
inline constexpr bool letsStationStandBeside(double code) { return code < kStationNeighbourLimit; }

// The orientation a station takes on a road code: A on the pieces along up and down (ends 2 and 9, straight 10),
// B on those along left and right (ends 3 and 5, straight 7); a lone piece, bend, T or crossing takes none.
inline constexpr std::optional<StationOrientation> stationOrientationOnRoad(double road) {
    if (road == 2 || road == 9 || road == 10) return StationOrientation::A;
    if (road == 3 || road == 5 || road == 7) return StationOrientation::B;
    return std::nullopt;
}

}  // namespace qv
