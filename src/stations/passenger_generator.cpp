#include "stations/passenger_generator.h"

#include <optional>
#include <span>

#include "platform/fields.h"
#include "platform/ini.h"
#include "stations/station_row.h"
#include "world/cell_codes.h"
#include "world/coords.h"
#include "world/station_registry.h"

namespace qv {

namespace {

constexpr double kFirstPass = 60;
constexpr std::array kPassIntervals{250, 300, 350, 400, 450};

// Every entry is equally likely, so a value listed twice comes twice as often.
constexpr std::array kPass7{1, 2, 3};
constexpr std::array kPass10{1, 2, 2, 3, 4};
constexpr std::array kPass15{1, 2, 2, 3, 4, 5};
constexpr std::array kPass20{1, 2, 3, 4, 4, 5, 5};
constexpr std::array kPass25{1, 2, 4, 5, 6, 7, 8};
constexpr std::array kPass35{2, 3, 4, 5, 6, 7, 8, 9, 10};

enum Pick : std::size_t { Pass7, Pass10, Pass15, Pass20, Pass25, Pass35 };

struct PickList {
    const char* name;
    std::span<const int> values;
};
constexpr std::array<PickList, PassengerGenerator::kPickCount> kPickLists{{
    {"pass7", kPass7},
    {"pass10", kPass10},
    {"pass15", kPass15},
    {"pass20", kPass20},
    {"pass25", kPass25},
    {"pass35", kPass35},
}};

// Tried in order; the first rule that fits adds its pick and no later one is tried. Orientation A types (even)
// need larger sums and add more than orientation B (odd above 1); a new station, type 1, has both tiers. The
// waiting limit is where adding stops, not a ceiling: 50 waiting may still become 54.
struct GenerationRule {
    double type;
    double sumAbove;
    double waitingAtMost;
    Pick adds;
};
constexpr std::array<GenerationRule, 12> kGenerationRules{{
    {1, 18000, 50, Pass10},
    {1, 13000, 50, Pass7},
    {2, 18000, 70, Pass10},
    {3, 13000, 70, Pass7},
    {4, 18000, 90, Pass15},
    {5, 13000, 90, Pass10},
    {6, 22000, 150, Pass20},
    {7, 20000, 150, Pass15},
    {8, 52000, 250, Pass25},
    {9, 49000, 250, Pass20},
    {10, 97000, 350, Pass35},
    {11, 96500, 350, Pass25},
}};

// A station whose activity has run down to this is no longer served: it gains nothing, and a crowd above
// the same figure thins out by a few each pass.
constexpr double kServedAbove = 10;
constexpr double kDecayAbove = 10;
constexpr double kDecayStep = 5;

// The count stands this far below its row's iso point (75 P + 3750, 75 Q): 45 pixels above the station's centre.
constexpr double kCountRaise = 30;
constexpr double kCountScale = 0.9;
constexpr int kCountFont = 1;

// One entry of a list, each equally likely.
int pickFrom(Rng& rng, std::span<const int> list) {
    return list[static_cast<std::size_t>(rng.integer(0, static_cast<int>(list.size()) - 1))];
}

// The cell a row's station stands on, or none when its columns point off the board.
std::optional<Cell> stationCell(const StationList::value_type& row) {
    return notedStationCell(row[station_col::Column], row[station_col::Row]);
}

// House codes are summed as plain numbers, the station's own cells included; cells off the board count 0.
double nineCellSum(const CellGrid& dshouse, Cell c) {
    double sum = 0;
    for (int di = -1; di <= 1; ++di)
        for (int dj = -1; dj <= 1; ++dj) sum += dshouse.getOrZero(c.i + di, c.j + dj);
    return sum;
}

}  // namespace

void PassengerGenerator::onCreate(Game&) { setTimer(kPassTimer, kFirstPass); }

void PassengerGenerator::onTimer(Game& game, int timer) {
    if (timer != kPassTimer) return;
    for (StationList::value_type& row : game.stationlist) {
        drawPicks(game.rng);
        serveRow(game.dshouse, row);
    }
    setTimer(kPassTimer, pickFrom(game.rng, kPassIntervals));
}

// Every row draws its picks, even one the pass then skips, so the random sequence does not depend on the map.
void PassengerGenerator::drawPicks(Rng& rng) {
    for (std::size_t k = 0; k < kPickLists.size(); ++k) picks[k] = pickFrom(rng, kPickLists[k].values);
}

// A row counts only while its cell holds a station building: free rows and rows left behind are skipped.
void PassengerGenerator::serveRow(const CellGrid& dshouse, StationList::value_type& row) {
    const std::optional<Cell> cell = stationCell(row);
    if (!cell || !isStationBuilding(dshouse.read(cell->i, cell->j))) return;
    allhouse = nineCellSum(dshouse, *cell);
    double& waiting = row[station_col::Waiting];
    const bool served = row[station_col::Activity] > kServedAbove;
    if (!served) {
        if (waiting > kDecayAbove) waiting -= kDecayStep;
        return;
    }
    for (const GenerationRule& rule : kGenerationRules) {
        if (row[station_col::Type] == rule.type && allhouse > rule.sumAbove && waiting <= rule.waitingAtMost) {
            waiting += picks[rule.adds];
            return;
        }
    }
}

// A free row still holds (0, 0), which would put a 0 over cell (1, 1); only the type column tells it apart,
// since a real station may stand on that very cell.
void PassengerGenerator::drawWorld(Game& game, DrawList& out) {
    for (const StationList::value_type& row : game.stationlist) {
        if (row[station_col::Type] == 0) continue;
        const double p = row[station_col::Column] - row[station_col::Row];
        const double q = (row[station_col::Column] + row[station_col::Row]) / 2;
        out.text(Layer::World, {.text = formatNumber(row[station_col::Waiting]),
                                .x = kCellW / 2 * p + kOriginX,
                                .y = kCellH * q + kCountRaise,
                                .font = kCountFont,
                                .colour = kWhite,
                                .halign = HAlign::Centre,
                                .depth = kCountDepth,
                                .xscale = kCountScale,
                                .yscale = kCountScale});
    }
}

void PassengerGenerator::fields(FieldVisitor& v) {
    v.number({.dump = "allhouse"}, allhouse);
    for (std::size_t k = 0; k < kPickLists.size(); ++k) v.number({.dump = kPickLists[k].name}, picks[k]);
}

}  // namespace qv
