/*
 * Clears the board grids when created, starts a timer whose end generates the map, and draws the
 * path overlay while a flag set by two keys is 1.
 */
#include "world/world_grid.h"

#include "platform/fields.h"
#include "world/game.h"
#include "world/map_generator.h"
#include "world/path_overlay.h"

namespace qv {

namespace {
constexpr int kMapDelay = 30;
}  // namespace

void WorldGrid::onCreate(Game& game) {
    game.dsroad.fill(0);
    game.dshouse.fill(kFreeLand);
    // Every path cell starts blocked; laying a road tile frees its cell.
    game.mproad.blockAll();
    setTimer(kMapTimer, kMapDelay);
}

void WorldGrid::onTimer(Game& game, int timer) {
    if (timer == kMapTimer) generateMapAtStart(game);
}

void WorldGrid::onKeyRelease(Game&, int code) {
    if (code == key::F10) show1 = 1;
    if (code == key::F9) show1 = 0;
}

void WorldGrid::drawWorld(Game& game, DrawList& out) {
    if (show1 == 1) drawPathOverlay(game.mproad, game.view, out);
}

void WorldGrid::fields(FieldVisitor& v) { v.number({.dump = "show1"}, show1); }

}  // namespace qv
