// The stations of a loaded game made to agree: the Station objects are the truth; each one kept has its
// registry row, its sign and its building, and whatever no kept Station holds is given back.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "persistence/save_repair_audit.h"
#include "stations/station.h"
#include "stations/station_panel.h"
#include "stations/station_row.h"
#include "stations/station_upgrade.h"
#include "world/cell_codes.h"
#include "world/game.h"
#include "world/station_registry.h"

namespace qv {

namespace {

constexpr double kHighestType = 11;

// The level of a type 1..11; any other number is no type.
std::optional<int> levelOfType(double type) {
    if (!(type >= 1 && type <= kHighestType) || type != std::floor(type)) return std::nullopt;
    return static_cast<int>(stationLevelOfType(type));
}

double house(const Game& game, Cell c) { return game.dshouse.read(c.i, c.j); }

struct CellOrder {
    bool operator()(Cell a, Cell b) const { return std::pair(a.i, a.j) < std::pair(b.i, b.j); }
};
using CellSet = std::set<Cell, CellOrder>;

// A Station the repair keeps, with everything the rest of the game must say about it.
struct KeptStation {
    Station* station;
    std::size_t row;
    Cell cell;
    int level;
    double type;
    std::vector<Cell> covered;
};

std::string stationText(const KeptStation& k) {
    std::ostringstream out;
    out << "the station of row " << k.row << " on " << cellText(k.cell);
    return out.str();
}

bool rowRecordsCell(const std::array<double, kStationCols>& row, Cell c) {
    return row[station_col::Type] != 0 && row[station_col::Column] == c.i - 1 && row[station_col::Row] == c.j - 1;
}

StationPanel* firstSignOfRow(Game& game, std::size_t row) {
    return game.room.find<StationPanel>([&](const StationPanel& p) { return stationRow(p.sorszam) == row; });
}

// The house grid is written before the objects and the registry, so after a crash it is the newer word on a
// station's level; without a building there the sign's type, then the row's, then the first level.
int levelOf(Game& game, std::size_t row, Cell cell) {
    if (const auto b = stationBuildingOfCode(house(game, cell))) return b->level;
    if (const StationPanel* sign = firstSignOfRow(game, row))
        if (const auto level = levelOfType(sign->type)) return *level;
    const auto& r = game.stationlist[row];
    if (rowRecordsCell(r, cell))
        if (const auto level = levelOfType(r[station_col::Type])) return *level;
    return 1;
}

void removeInstance(Game& game, Instance& inst) { game.room.remove(inst); }

// A Station's cell is the one it noted at its creation, the cell's column and row less 1: its position is
// snapped to world space in its first step, so it names no cell of the board.
std::optional<Cell> stationCell(const Station& s) { return notedStationCell(s.stationx, s.stationy); }

// A station stands on road. Where the road grid, the newest file of a save, has none, or the house grid holds
// a house, scenery or a reserved block, the station was gone before that save: its building is not put back.
bool mayStandOn(const Game& game, Cell c) {
    const double code = house(game, c);
    const bool cellCouldHoldIt = code == kRoadOccupied || code == kFreeLand || isStationOrCovered(code);
    return isRoadCode(game.dsroad.read(c.i, c.j)) && cellCouldHoldIt;
}

// A Station with a usable row and cell, and how well the rest of the save already agrees with it.
struct Candidate {
    Station* station;
    std::size_t row;
    Cell cell;
    int agreement;
};

std::vector<Candidate> usableStations(Game& game, RepairAudit& audit) {
    std::vector<Candidate> usable;
    game.room.each<Station>([&](Station& s) {
        const std::optional<std::size_t> row = stationRow(s.stationszam);
        const std::optional<Cell> cell = stationCell(s);
        std::ostringstream what;
        what << "a station noting column " << s.stationx << ", row " << s.stationy;
        if (!row) {
            what << " names no registry row (" << s.stationszam << "); removed";
            return audit.found(what.str(), [&] { removeInstance(game, s); });
        }
        if (!cell) {
            what << " names no cell of the board; removed";
            return audit.found(what.str(), [&] { removeInstance(game, s); });
        }
        if (!mayStandOn(game, *cell)) {
            what << " cannot stand on " << cellText(*cell) << " (no road, or a house or reserved block there); removed";
            return audit.found(what.str(), [&] { removeInstance(game, s); });
        }
        const auto b = stationBuildingOfCode(house(game, *cell));
        const int agreement = (b && b->orientation == s.orientation() ? 2 : 0) +
                              (rowRecordsCell(game.stationlist[*row], *cell) ? 1 : 0);
        usable.push_back({&s, *row, *cell, agreement});
    });
    return usable;
}

// Two Stations on one row or whose buildings would overlap cannot both stand: the one the house grid and the
// registry already agree with stays, the first made among equals; the other goes. So does one whose building
// would reach off the board, since its covered cells could never be written.
std::vector<KeptStation> keptStations(Game& game, RepairAudit& audit) {
    std::vector<Candidate> usable = usableStations(game, audit);
    std::ranges::stable_sort(usable, [](const Candidate& a, const Candidate& b) { return a.agreement > b.agreement; });
    std::vector<KeptStation> kept;
    std::array<bool, kStationRows> rowTaken{};
    CellSet claimed;
    for (const Candidate& c : usable) {
        const int level = levelOf(game, c.row, c.cell);
        KeptStation k{c.station, c.row, c.cell, level, stationTypeOf(level, c.station->orientation()),
                      coveredStationCells(c.cell, level, c.station->orientation())};
        std::vector<Cell> cells = k.covered;
        cells.push_back(k.cell);
        const bool offBoard = std::ranges::any_of(cells, [](Cell x) { return !onBoard(x.i, x.j); });
        const bool overlaps = std::ranges::any_of(cells, [&](Cell x) { return claimed.contains(x); });
        if (rowTaken[k.row] || offBoard || overlaps) {
            const char* why = rowTaken[k.row] ? "shares its row with another station"
                              : offBoard      ? "has a building that reaches off the board"
                                              : "overlaps another station";
            audit.found(stationText(k) + " " + why + "; removed", [&] { removeInstance(game, *c.station); });
            continue;
        }
        rowTaken[k.row] = true;
        claimed.insert(cells.begin(), cells.end());
        kept.push_back(std::move(k));
    }
    return kept;
}

const KeptStation* keptOnCell(const std::vector<KeptStation>& kept, Cell c) {
    const auto it = std::ranges::find_if(kept, [&](const KeptStation& k) { return k.cell == c; });
    return it == kept.end() ? nullptr : &*it;
}

const KeptStation* keptOfRow(const std::vector<KeptStation>& kept, double number) {
    const std::optional<std::size_t> row = stationRow(number);
    const auto it = std::ranges::find_if(kept, [&](const KeptStation& k) { return row == k.row; });
    return it == kept.end() ? nullptr : &*it;
}

template <class F>
void eachBoardCell(F&& f) {
    for (int i = 0; i < kBoardCols; ++i)
        for (int j = 0; j < kBoardRows; ++j) f(Cell{i, j});
}

// A building no kept Station stands in, or one of the other orientation under a kept one, goes back the way a
// removal gives its cells back. Every such building goes before any kept one is written, so that what a
// removal gives back never lands over a kept station's cells.
void giveBackForeignBuildings(Game& game, RepairAudit& audit, const std::vector<KeptStation>& kept) {
    eachBoardCell([&](Cell c) {
        const double code = house(game, c);
        const auto b = stationBuildingOfCode(code);
        if (!b) return;
        const KeptStation* k = keptOnCell(kept, c);
        if (k && b->orientation == k->station->orientation()) return;
        std::ostringstream line;
        line << "the station building on " << cellText(c)
             << (k ? " faces the other way from its station" : " has no station") << "; its cells are given back";
        audit.found(line.str(), [&] {
            restoreStationCells(game, c, stationTypeOf(b->level, b->orientation));
            audit.mapChanged();
        });
    });
}

// Each kept Station's building, and the cells a large one covers, hold its level's codes.
void buildKeptStations(Game& game, RepairAudit& audit, const std::vector<KeptStation>& kept) {
    for (const KeptStation& k : kept) {
        const StationLevelCodes& codes = kStationLevels[static_cast<std::size_t>(k.level - 1)];
        const StationOrientation o = k.station->orientation();
        std::vector<std::pair<Cell, double>> wrong;
        if (house(game, k.cell) != codes.building(o)) wrong.emplace_back(k.cell, codes.building(o));
        for (const Cell c : k.covered)
            if (house(game, c) != codes.covered(o)) wrong.emplace_back(c, codes.covered(o));
        if (wrong.empty()) continue;
        std::ostringstream line;
        line << stationText(k) << ": its level-" << k.level << " building is written on " << wrong.size()
             << (wrong.size() == 1 ? " cell" : " cells");
        audit.found(line.str(), [&] {
            for (const auto& [c, code] : wrong) game.dshouse.write(c.i, c.j, code);
            audit.mapChanged();
        });
    }
}

// A covered cell that no kept building covers goes back as a removal leaves it: road where road runs, free
// land elsewhere.
void giveBackStrayCoveredCells(Game& game, RepairAudit& audit, const std::vector<KeptStation>& kept) {
    CellSet covered;
    for (const KeptStation& k : kept) covered.insert(k.covered.begin(), k.covered.end());
    eachBoardCell([&](Cell c) {
        if (!isStationCover(house(game, c)) || covered.contains(c)) return;
        const bool road = isRoadCode(game.dsroad.read(c.i, c.j));
        audit.found(cellText(c) + " is covered by no station; given back as " + (road ? "road" : "free land"), [&] {
            game.dshouse.write(c.i, c.j, road ? kRoadOccupied : kFreeLand);
            audit.mapChanged();
        });
    });
}

// One sign per kept Station, standing over its cell with its type; signs of no kept Station go.
void auditSigns(Game& game, RepairAudit& audit, const std::vector<KeptStation>& kept) {
    std::vector<StationPanel*> signs;
    game.room.each<StationPanel>([&](StationPanel& p) { signs.push_back(&p); });
    for (const KeptStation& k : kept) {
        const Point spot{cellCentre(k.cell).x, cellCentre(k.cell).y - StationPanel::kHeightAboveCell};
        std::vector<StationPanel*> own;
        for (StationPanel* p : signs)
            if (stationRow(p->sorszam) == k.row) own.push_back(p);
        // The one over its own cell stays, or else the first.
        const auto overCell = std::ranges::find_if(own, [&](const StationPanel* p) {
            return boardCellOfWorld({p->x, p->y + StationPanel::kHeightAboveCell}) == k.cell;
        });
        StationPanel* sign = overCell != own.end() ? *overCell : own.empty() ? nullptr : own.front();
        for (StationPanel* p : own)
            if (p != sign) audit.found(stationText(k) + " has a second sign; removed", [&] { removeInstance(game, *p); });
        if (!sign) {
            audit.found(stationText(k) + " has no sign; one is put up", [&] {
                StationPanel& made = game.room.create<StationPanel>(game, spot.x, spot.y);
                made.sorszam = static_cast<double>(k.row);
                made.type = k.type;
            });
            continue;
        }
        // The panel finds its station's cell below the sign, so the sign must stand over it.
        if (sign->x != spot.x || sign->y != spot.y)
            audit.found(stationText(k) + ": its sign stood at " + pointText(sign->position()) + "; moved over it",
                        [&] {
                            sign->x = spot.x;
                            sign->y = spot.y;
                        });
        if (sign->type != k.type) {
            std::ostringstream line;
            line << stationText(k) << ": its sign said type " << sign->type << "; now " << k.type;
            audit.found(line.str(), [&] { sign->type = k.type; });
        }
    }
    for (StationPanel* p : signs) {
        if (keptOfRow(kept, p->sorszam)) continue;
        std::ostringstream line;
        line << "the sign of row " << p->sorszam << " at " << pointText(p->position()) << " has no station; removed";
        audit.found(line.str(), [&] { removeInstance(game, *p); });
    }
}

// A kept Station's row records its cell and type; a row it finds holding another cell, or free, it takes
// afresh as a new station does. Rows no kept Station holds are freed.
void auditRegistry(Game& game, RepairAudit& audit, const std::vector<KeptStation>& kept) {
    std::array<bool, kStationRows> held{};
    for (const KeptStation& k : kept) {
        held[k.row] = true;
        auto& row = game.stationlist[k.row];
        const double column = k.cell.i - 1, rowOfCell = k.cell.j - 1;
        if (!rowRecordsCell(row, k.cell)) {
            audit.found(stationText(k) + ": its row recorded another station or none; taken afresh", [&] {
                row = {column, rowOfCell, k.type, 0, Station::kFreshActivity};
            });
        } else if (row[station_col::Type] != k.type) {
            std::ostringstream line;
            line << stationText(k) << ": its row said type " << row[station_col::Type] << "; now " << k.type;
            audit.found(line.str(), [&] { row[station_col::Type] = k.type; });
        }
    }
    for (std::size_t r = 0; r < kStationRows; ++r) {
        auto& row = game.stationlist[r];
        if (held[r] || std::ranges::all_of(row, [](double v) { return v == 0; })) continue;
        std::ostringstream line;
        line << "registry row " << r << (row[station_col::Type] != 0 ? " is held by no station" : " is free but not empty")
             << "; cleared";
        audit.found(line.str(), [&] { row.fill(0); });
    }
}

// The next station takes the lowest free row, as the game's scan keeps it; with every row held the number is
// never used as a row, and only a number no placement leaves (one past some row) is set back to 30. The count
// of stations ever placed can never be below the number standing.
void auditCounters(Game& game, RepairAudit& audit, const std::vector<KeptStation>& kept) {
    Globals& g = game.g;
    std::array<bool, kStationRows> held{};
    for (const KeptStation& k : kept) held[k.row] = true;
    const auto freeRow = std::ranges::find(held, false);
    double next = g.stationlistnumber;
    if (freeRow != held.end()) {
        next = static_cast<double>(freeRow - held.begin());
    } else if (!(next >= 1 && next <= kStationRows && next == std::floor(next))) {
        next = kStationRows;
    }
    if (g.stationlistnumber != next) {
        std::ostringstream line;
        line << "stationlistnumber was " << g.stationlistnumber << "; now " << next;
        audit.found(line.str(), [&] { g.stationlistnumber = next; });
    }
    const auto standing = static_cast<double>(kept.size());
    if (!(g.stationcounter >= standing)) {
        std::ostringstream line;
        line << "stationcounter was " << g.stationcounter << " with " << standing << " stations standing; now "
             << standing;
        audit.found(line.str(), [&] { g.stationcounter = standing; });
    }
}

}  // namespace

void auditStations(Game& game, RepairAudit& audit) {
    const std::vector<KeptStation> kept = keptStations(game, audit);
    giveBackForeignBuildings(game, audit, kept);
    buildKeptStations(game, audit, kept);
    giveBackStrayCoveredCells(game, audit, kept);
    auditSigns(game, audit, kept);
    auditRegistry(game, audit, kept);
    auditCounters(game, audit, kept);
}

}  // namespace qv
