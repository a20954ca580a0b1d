#include "stations/station_upgrade.h"

#include <cmath>
#include <span>

#include "stations/cannot_notice.h"
#include "world/game.h"
#include "world/world_tiles.h"

namespace qv {

namespace {

struct Offset {
    int di;
    int dj;
    friend bool operator==(Offset, Offset) = default;
};

Cell beside(Cell c, Offset o) { return {c.i + o.di, c.j + o.dj}; }

// The cells a building of level 4 or 5 covers: one either side across its road.
constexpr std::array<Offset, 2> kSidesA{{{-1, 0}, {1, 0}}};
constexpr std::array<Offset, 2> kSidesB{{{0, -1}, {0, 1}}};
// A level-6 building also reaches over the road cell next to it and the two cells beside that one.
constexpr std::array<Offset, 5> kTopA{{{-1, 0}, {1, -1}, {0, -1}, {-1, -1}, {1, 0}}};
constexpr std::array<Offset, 5> kTopB{{{0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
// That road cell keeps its road under the building.
constexpr Offset roadUnderTop(StationOrientation o) { return o == StationOrientation::A ? Offset{0, -1} : Offset{1, 0}; }

std::span<const Offset> coveredCells(double level, StationOrientation o) {
    const bool a = o == StationOrientation::A;
    if (level == 4 || level == 5) return a ? std::span<const Offset>(kSidesA) : std::span<const Offset>(kSidesB);
    if (level == kStationTopLevel) return a ? std::span<const Offset>(kTopA) : std::span<const Offset>(kTopB);
    return {};
}

enum class RoadNeed {
    NoRoad,        // no road on the cell
    AlongStation,  // a straight or end piece running the way the station's own road runs
};
// What one cell around the station must hold for an upgrade to go ahead.
struct CellNeed {
    Offset at;
    RoadNeed road;
    bool clearOfStations;  // no station building of another stop and no cell one covers
};

constexpr std::array<CellNeed, 2> kWingsA{{{{-1, 0}, RoadNeed::NoRoad, true}, {{1, 0}, RoadNeed::NoRoad, true}}};
constexpr std::array<CellNeed, 2> kWingsB{{{{0, -1}, RoadNeed::NoRoad, true}, {{0, 1}, RoadNeed::NoRoad, true}}};
// The covered cells of level 5 are the station's own already, so only the new ones are tested for buildings.
constexpr std::array<CellNeed, 5> kTopNeedsA{{{{-1, 0}, RoadNeed::NoRoad, false},
                                             {{1, -1}, RoadNeed::NoRoad, true},
                                             {{-1, -1}, RoadNeed::NoRoad, true},
                                             {{1, 0}, RoadNeed::NoRoad, false},
                                             {{0, -1}, RoadNeed::AlongStation, false}}};
constexpr std::array<CellNeed, 5> kTopNeedsB{{{{0, -1}, RoadNeed::NoRoad, false},
                                             {{0, 1}, RoadNeed::NoRoad, false},
                                             {{1, -1}, RoadNeed::NoRoad, true},
                                             {{1, 1}, RoadNeed::NoRoad, true},
                                             {{1, 0}, RoadNeed::AlongStation, false}}};

struct UpgradeNeeds {
    std::span<const CellNeed> a;
    std::span<const CellNeed> b;
    bool marksBlockedCell;  // the wings of level 4 show what stands in their way; the top level shows no mark
    const char* blockedByRoad;  // the reason the player reads when a road stands in the way
    std::span<const CellNeed> of(StationOrientation o) const { return o == StationOrientation::A ? a : b; }
};
constexpr std::array<UpgradeNeeds, kStationUpgrades> kUpgradeNeeds{{
    {{}, {}, false, ""},
    {{}, {}, false, ""},
    {kWingsA, kWingsB, true, "Level 4 needs land without road on both sides of the station"},
    {{}, {}, false, ""},
    {kTopNeedsA, kTopNeedsB, false, "Level 6 needs the road to run on straight past the station, with no road beside it"},
}};

bool roadAllows(RoadNeed need, double road, StationOrientation o) {
    if (need == RoadNeed::NoRoad) return road == kNoRoad;
    return stationOrientationOnRoad(road) == o;
}

// The first cell in the way: a station building or covered cell goes before a road.
std::optional<Cell> firstBlockedCell(const Game& game, Cell station, std::span<const CellNeed> needs,
                                     StationOrientation o) {
    for (const CellNeed& n : needs) {
        const Cell c = beside(station, n.at);
        if (n.clearOfStations && !isClearOfStations(game.dshouse.read(c.i, c.j))) return c;
    }
    for (const CellNeed& n : needs) {
        const Cell c = beside(station, n.at);
        if (!roadAllows(n.road, game.dsroad.read(c.i, c.j), o)) return c;
    }
    return std::nullopt;
}

// Even types are orientation A, odd ones above 1 are B; type 1, either, covers nothing.
StationOrientation orientationOfType(double type) {
    return type > 1 && std::fmod(type, 2) == 1 ? StationOrientation::B : StationOrientation::A;
}

}  // namespace

double stationLevelOfType(double type) { return std::floor(type / 2) + 1; }

double stationTypeOf(int level, StationOrientation o) {
    if (level == 1) return 1;
    return 2.0 * (level - 1) + (o == StationOrientation::B ? 1 : 0);
}

std::optional<StationBuilding> stationBuildingOfCode(double code) {
    for (const StationLevelCodes& l : kStationLevels) {
        if (code == l.buildingA) return StationBuilding{l.level, StationOrientation::A};
        if (code == l.buildingB) return StationBuilding{l.level, StationOrientation::B};
    }
    return std::nullopt;
}

StationGrowth upgradeStationCells(Game& game, Cell station, int k) {
    if (k < 1 || k > kStationUpgrades) return {.type = std::nullopt, .refusal = "There is no such level"};
    const std::optional<StationBuilding> building = stationBuildingOfCode(game.dshouse.read(station.i, station.j));
    if (!building || building->level != k) return {.type = std::nullopt, .refusal = "The station is not at that level"};
    const StationOrientation o = building->orientation;
    const UpgradeNeeds& needs = kUpgradeNeeds[static_cast<std::size_t>(k - 1)];
    if (const auto blocked = firstBlockedCell(game, station, needs.of(o), o)) {
        if (needs.marksBlockedCell) markBlockedCell(game, *blocked);
        const bool byStation = isStationOrCovered(game.dshouse.read(blocked->i, blocked->j));
        return {.type = std::nullopt, .refusal = byStation ? "Stations may not touch" : needs.blockedByRoad};
    }
    const StationLevelCodes& next = kStationLevels[static_cast<std::size_t>(k)];
    game.dshouse.write(station.i, station.j, next.building(o));
    for (const Offset at : coveredCells(next.level, o)) {
        const Cell c = beside(station, at);
        game.dshouse.write(c.i, c.j, next.covered(o));
    }
    relayMap(game, game.g.daytime);
    return {.type = stationTypeOf(k + 1, o), .refusal = {}};
}

std::vector<Cell> coveredStationCells(Cell station, double level, StationOrientation o) {
    std::vector<Cell> cells;
    for (const Offset at : coveredCells(level, o)) cells.push_back(beside(station, at));
    return cells;
}

void restoreStationCells(Game& game, Cell station, double type) {
    game.dshouse.write(station.i, station.j, kRoadOccupied);
    const double level = stationLevelOfType(type);
    const StationOrientation o = orientationOfType(type);
    for (const Offset at : coveredCells(level, o)) {
        const Cell c = beside(station, at);
        const bool road = level == kStationTopLevel && at == roadUnderTop(o);
        game.dshouse.write(c.i, c.j, road ? kRoadOccupied : kFreeLand);
    }
    relayMap(game, game.g.daytime);
}

}  // namespace qv
