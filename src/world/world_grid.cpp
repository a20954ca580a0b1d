/*
 * Prepares the road, house and path grids, starts the countdown to map generation, and draws the
 * path overlay on request. Creation only arms a timer, whose handler runs the generator. One flag,
 * switched by key releases, gates both the overlay in the world and its label on the screen.
 */
#include "world/world_grid.h"

#include "platform/fields.h"
#include "world/game.h"
#include "world/map_generator.h"
#include "world/path_overlay.h"
#include "world/screen_text.h"

namespace qv {

namespace {
constexpr int kMapDelay = 30;
constexpr double kLabelBandWidth = 470;  // the dark band under the path grid's line
constexpr double kLabelBandHeight = 26;
constexpr Colour kLabelBandColour{20, 22, 30};
constexpr int kLabelFont = 3;
}  // namespace

void WorldGrid::onCreate(Game& game) {
    game.dsroad.fill(0);
    game.dshouse.fill(kFreeLand);
    // Every path cell starts blocked, because laying a road only frees cells.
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

void WorldGrid::drawScreen(Game&, DrawList& out) {
    if (show1 != 1) return;
    // Centred on (512, 752), the band covers x 277 to 747 and y 739 to 765.
    out.rect(Layer::Screen, {.x = kPathGridLabelAt.x - kLabelBandWidth / 2, .y = kPathGridLabelAt.y - kLabelBandHeight / 2,
                             .w = kLabelBandWidth, .h = kLabelBandHeight, .colour = kLabelBandColour, .alpha = 0.85});
    centredScreenText(out, kPathGridLabel, kPathGridLabelAt, kLabelFont, kWhite);
}

void WorldGrid::fields(FieldVisitor& v) { v.number({.dump = "show1"}, show1); }

}  // namespace qv
