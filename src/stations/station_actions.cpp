/*
 * Checks and carries out the placing, upgrading and removal of stations. Each action tests its
 * conditions before it touches the map, so a refused placement leaves at most blocked marks
 * behind. A station is spread over the house grid, a Station, a StationPanel and a registry row;
 * the row's number ties the last three together, and the actions change them in step.
 */
#include "stations/station_actions.h"

#include <array>
#include <optional>
#include <string>

#include "art/sounds.h"
#include "stations/cannot_notice.h"
#include "stations/station.h"
#include "stations/station_panel.h"
#include "stations/station_row.h"
#include "stations/station_upgrade.h"
#include "world/cell_codes.h"
#include "world/station_registry.h"
#include "world/game.h"

namespace qv {

namespace {

struct Offset {
    int di;
    int dj;
};
// The eight cells around a station, in the order their blocked marks go up.
constexpr std::array<Offset, 8> kAround{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

Cell beside(Cell c, Offset o) { return {c.i + o.di, c.j + o.dj}; }

void markStationsAround(Game& game, Cell c) {
    for (const Offset o : kAround) {
        const Cell n = beside(c, o);
        // The same test refuses the site in whyNoStationOn, so a neighbour that causes "Stations
        // may not touch" also gets a mark.
        if (isStationOrCovered(game.dshouse.read(n.i, n.j))) markBlockedCell(game, n);
    }
}

// Why a station may not stand on the cell, or nothing when it may. A cell on the border has a neighbour off
// the board, which lets nothing stand beside it.
std::optional<std::string> whyNoStationOn(const Game& game, Cell c) {
    const double house = game.dshouse.read(c.i, c.j);
    if (house != kRoadOccupied) {
        if (isStationOrCovered(house)) return "A station stands here already";
        if (game.dsroad.read(c.i, c.j) == kNoRoad) return "A station needs a road cell";
        return "A station needs a road cell with nothing else on it";
    }
    // The edge is reported after all eight neighbours are seen, so a border cell beside a station
    // is refused for the station, not for the edge.
    bool offBoard = false;
    for (const Offset o : kAround) {
        const Cell n = beside(c, o);
        const double around = game.dshouse.read(n.i, n.j);
        if (isStationOrCovered(around)) return "Stations may not touch";
        if (!onBoard(n.i, n.j)) offBoard = true;
        else if (!letsStationStandBeside(around)) return "A station may not stand here";
    }
    if (offBoard) return "A station may not stand on the edge of the map";
    // Passing this check is what lets placeStation dereference the orientation of the same road
    // cell.
    if (!stationOrientationOnRoad(game.dsroad.read(c.i, c.j))) return "A station needs a straight road or a road end";
    return std::nullopt;
}

// Only the next level's button finds the building it expects.
std::optional<std::string> whyNotThisLevel(const Game& game, Cell station, int k) {
    const std::optional<StationBuilding> b = stationBuildingOfCode(game.dshouse.read(station.i, station.j));
    if (!b) return "There is no station here";
    // With a level 2 building, k = 1 is past, k = 2 fits and k = 3 is too early.
    if (b->level > k) return "The station is past that level already";
    if (b->level < k) return "A station grows one level at a time";
    return std::nullopt;
}

}  // namespace

ActionResult placeStation(Game& game, Cell c) {
    // Signs are counted, one to a station; at the limit the call ends before any mark goes up.
    if (game.room.count<StationPanel>() >= kMostStations) return refused("A company may have at most " + std::to_string(kMostStations) + " stations");
    markStationsAround(game, c);
    if (auto why = whyNoStationOn(game, c)) return refused(std::move(*why));
    const StationOrientation o = *stationOrientationOnRoad(game.dsroad.read(c.i, c.j));
    game.dshouse.write(c.i, c.j, kStationLevels[0].building(o));
    Station& station = createStation(game, c, o);
    // Station::onCreate fills the row that stationlistnumber names and sets stationszam to 0, so
    // the binding has to follow creation.
    station.stationszam = game.g.stationlistnumber;
    const Point base = cellCentre(c);
    StationPanel& sign = game.room.create<StationPanel>(game, base.x, base.y - StationPanel::kHeightAboveCell);
    sign.sorszam = game.g.stationlistnumber;
    // Advances only after the Station and the sign have both taken the number; earlier, they would
    // be bound to different rows.
    game.g.stationlistnumber += 1;
    game.g.stationcounter += 1;
    return actionDone();
}

ActionResult upgradeStation(Game& game, StationPanel& panel, int k) {
    // Keeps k - 1 a valid index into the button table below.
    if (k < 1 || k > kStationUpgrades) return refused("There is no such level");
    const Cell station{static_cast<int>(panel.tablex), static_cast<int>(panel.tabley)};
    if (auto why = whyNotThisLevel(game, station, k)) return refused(std::move(*why));
    const double price = kStationUpgradeButtons[static_cast<std::size_t>(k - 1)].price;
    if (!affords(game.g, price)) return notEnoughMoney(game.g, price);
    // The cells may still refuse the growth, so the price is booked last and a refusal costs
    // nothing.
    const StationGrowth grown = upgradeStationCells(game, station, k);
    if (!grown.type) return refused(grown.refusal);
    panel.type = *grown.type;
    // Passenger generation picks its rule by the row's type, so the row must follow the panel.
    if (auto* row = stationRowOf(game, panel.sorszam)) (*row)[station_col::Type] = panel.type;
    return paid(game, MoneyCategory::StationUpgrades, -price);
}

ActionResult removeStation(Game& game, StationPanel& panel) {
    game.room.each<Station>([&](Station& s) {
        if (s.stationszam == panel.sorszam) game.room.remove(s);
    });
    // A type of 0 marks the row as free, which stops PassengerGenerator from drawing a count for
    // it.
    if (auto* row = stationRowOf(game, panel.sorszam)) row->fill(0);
    game.g.stationclicked = 0;
    // The type comes from the panel because the row has just been cleared; the panel itself goes
    // last, since its fields are read up to here.
    restoreStationCells(game, {static_cast<int>(panel.tablex), static_cast<int>(panel.tabley)}, panel.type);
    game.room.remove(panel);
    return actionDone();
}

}  // namespace qv
