// The rules of a station's growth: the five upgrades with their buttons, prices and the cells each one needs and
// covers, and the cells a removal gives back, as tables the panel's buttons loop over.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "world/cell_codes.h"
#include "world/controls.h"
#include "world/coords.h"

namespace qv {

class Game;

inline constexpr int kStationTopLevel = 6;
inline constexpr int kStationUpgrades = kStationTopLevel - 1;

// The level 1..6 a station type shows: type 1 is level 1, types 2 and 3 level 2, ... types 10 and 11 level 6.
// A type from a damaged save may give any number; it then matches no level.
double stationLevelOfType(double type);
// The type of a station of the level (1..6) in the orientation: type 1 is level 1 in either, level L above it
// is type 2 (L - 1) in A and one more in B.
double stationTypeOf(int level, StationOrientation o);

// The level and orientation a house code shows, when it is one of the twelve station buildings.
struct StationBuilding {
    int level;
    StationOrientation orientation;
};
std::optional<StationBuilding> stationBuildingOfCode(double code);

// Upgrade k (1..5) takes a station from level k to k + 1.
struct StationUpgrade {
    ScreenRect button;
    double price;
};
inline constexpr std::array<StationUpgrade, kStationUpgrades> kStationUpgradeButtons{{
    {{247, 686, 356, 755}, 100000},
    {{386, 686, 494, 755}, 200000},
    {{523, 686, 631, 755}, 300000},
    {{665, 686, 771, 755}, 400000},
    {{798, 686, 908, 755}, 500000},
}};

// Upgrade k of the station on the cell, when its building is the level-k one and the cells around allow it:
// the new building and covered-cell codes are written, the map is laid again and the station's new type comes
// back. Otherwise nothing changes, except that a blocked upgrade 3 marks the first cell in its way, and the
// reason comes back. Money is the caller's.
struct StationGrowth {
    std::optional<double> type;
    std::string refusal;
};
StationGrowth upgradeStationCells(Game& game, Cell station, int k);

// The cells around the station cell that a building of the level and orientation covers; none below level 4.
std::vector<Cell> coveredStationCells(Cell station, double level, StationOrientation o);

// Gives a removed station's cells back by its type: its own cell, and the road a level-6 building stood over,
// become road again, every other covered cell free land; then the map is laid again.
void restoreStationCells(Game& game, Cell station, double type);

}  // namespace qv
