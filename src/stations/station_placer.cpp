#include "stations/station_placer.h"

#include <array>
#include <optional>

#include "art/catalog.h"
#include "art/sounds.h"
#include "platform/fields.h"
#include "roads/tool_cell.h"
#include "stations/cannot_notice.h"
#include "stations/station.h"
#include "stations/station_actions.h"
#include "stations/station_panel.h"
#include "world/cell_codes.h"
#include "world/controls.h"
#include "world/game.h"
#include "world/probe_cell.h"
#include "world/refusal_line.h"
#include "world/world_tiles.h"

namespace qv {

namespace {

// With the board full the placer waits here, off the board, where a release finds no cell.
constexpr Point kOffBoardWait{100, 100};
constexpr Point kLimitNotice{500, 134};

}  // namespace

void StationPlacer::onCreate(Game&) {
    sprite = art::spr_cell;
    setTimer(kBlinkTimer, kBlinkSteps);
}

void StationPlacer::onTimer(Game&, int timer) {
    if (timer == kBlinkTimer) blink(*this, kBlinkTimer, valts);
}

// Releases arrive before the per-step update, so the placer acts on the cell it marked last step; a release
// on a control of the screen (the station button itself) is the control's alone.
void StationPlacer::onPointer(Game& game) {
    if (!releasedOnMap(game, Button::Left)) return;
    if (tellRefusal(game, placeStation(game, snapInstanceToCell(*this)), *this)) game.playSound(art::sd_newstation);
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
