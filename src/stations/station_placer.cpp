#include "stations/station_placer.h"

#include <array>
#include <optional>

#include "art/catalog.h"
#include "art/sounds.h"
#include "platform/fields.h"
#include "roads/tool_cell.h"
#include "stations/cannot_notice.h"
#include "stations/station.h"
#include "stations/station_panel.h"
#include "world/cell_codes.h"
#include "world/controls.h"
#include "world/game.h"
#include "world/probe_cell.h"
#include "world/world_tiles.h"

namespace qv {

namespace {

// With the board full the placer waits here, off the board, where a release finds no cell.
constexpr Point kOffBoardWait{100, 100};
constexpr Point kLimitNotice{500, 134};

struct Offset {
    int di;
    int dj;
};
// The eight cells around a station, in the order their blocked marks go up.
constexpr std::array<Offset, 8> kAround{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

Cell beside(Cell c, Offset o) { return {c.i + o.di, c.j + o.dj}; }

// Marks every station building or covered cell around the cell, whether the station goes up or not.
void markStationsAround(Game& game, Cell c) {
    for (const Offset o : kAround) {
        const Cell n = beside(c, o);
        if (isStationOrCovered(game.dshouse.read(n.i, n.j))) markBlockedCell(game, n);
    }
}

// The orientation a station would take on the cell, or none when it may not stand there. A cell on the
// border has a neighbour off the board, which lets nothing stand beside it.
std::optional<StationOrientation> stationSiteOn(const Game& game, Cell c) {
    if (game.dshouse.read(c.i, c.j) != kRoadOccupied) return std::nullopt;
    for (const Offset o : kAround) {
        const Cell n = beside(c, o);
        if (!letsStationStandBeside(game.dshouse.read(n.i, n.j))) return std::nullopt;
    }
    return stationOrientationOnRoad(game.dsroad.read(c.i, c.j));
}

// The building, the Station and its sign, bound to the row that the registry offers next.
void buildStation(Game& game, Cell c, StationOrientation o, Point signBase) {
    game.playSound(art::sd_newstation);
    game.dshouse.write(c.i, c.j, kStationLevels[0].building(o));
    Station& station = createStation(game, c, o);
    station.stationszam = game.g.stationlistnumber;
    StationPanel& sign = game.room.create<StationPanel>(game, signBase.x, signBase.y - StationPanel::kHeightAboveCell);
    sign.sorszam = game.g.stationlistnumber;
    game.g.stationlistnumber += 1;
    game.g.stationcounter += 1;
}

}  // namespace

void StationPlacer::onCreate(Game&) {
    sprite = art::spr_cell;
    setTimer(kBlinkTimer, kBlinkSteps);
}

void StationPlacer::onTimer(Game&, int timer) {
    if (timer == kBlinkTimer) blink(*this, kBlinkTimer, valts);
}

// Releases arrive before the per-step update, so the placer acts on the cell it marked last step; a release
// over a screen control (the station button itself) counts as well.
void StationPlacer::onPointer(Game& game) {
    if (!game.input.released(0, Button::Left)) return;
    const Cell c = snapInstanceToCell(*this);
    markStationsAround(game, c);
    if (const auto o = stationSiteOn(game, c)) buildStation(game, c, *o, position());
    // The new building shows at once. The road layer is laid again with the cells, or every release would
    // add a second copy of every road tile.
    relayMap(game, game.g.daytime);
}

void StationPlacer::onStep(Game& game) {
    const int signs = game.room.count<StationPanel>();
    if (signs > 0) allstations = signs;
    sprite = art::spr_cell;
    frame = 0;
    frameSpeed = 0;
    if (game.g.newstation == 1) {
        if (atLimit()) {
            x = kOffBoardWait.x;
            y = kOffBoardWait.y;
        } else {
            moveToPointer(game, *this);
        }
    }
    probeCell(game, *this);
}

void StationPlacer::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

void StationPlacer::drawScreen(Game& game, DrawList& out) {
    if (!atLimit() || game.g.newstation != 1) return;
    out.image(Layer::Screen,
              {.sprite = art::spr_maximum, .frame = static_cast<int>(valts), .x = kLimitNotice.x, .y = kLimitNotice.y});
}

void StationPlacer::fields(FieldVisitor& v) {
    v.number({.dump = "allstations"}, allstations);
    v.number({.dump = "valts"}, valts);
}

}  // namespace qv
