#include "world/game_state.h"

#include "world/station_registry.h"
#include "world/day_night.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr int kQuitTimer = 8;
constexpr int kQuitDelay = 90;
}  // namespace

void GameState::onCreate(Game& game) {
    game.view.x = kHomeView.x;
    game.view.y = kHomeView.y;
    // The view globals, the scroll speed and the screenshot number belong to other objects.
    const Globals kept = game.g;
    game.g.reset();
    game.g.viewwidth = kept.viewwidth;
    game.g.viewheight = kept.viewheight;
    game.g.mousescrollspeed = kept.mousescrollspeed;
    game.g.scrn_num = kept.scrn_num;
    game.stationlist = {};
    game.citylist = {};
    game.rng.reseed();
    alpha = 0;
    setTimer(0, 5);
}

void GameState::onTimer(Game& game, int timer) {
    if (timer < kDayNightTimers) {
        runDayNightTimer(game, *this, timer);
    } else if (timer == kQuitTimer) {
        game.endProgram();
    }
}

void GameState::onKeyPress(Game& game, int code) {
    if (code == key::Digit0) {
        game.view.x = kHomeView.x;
        game.view.y = kHomeView.y;
    } else if (code == key::Back) {
        setTimer(kQuitTimer, kQuitDelay);
    }
}

void GameState::onStep(Game& game) {
    if (const auto row = firstFreeStationRow(game.stationlist)) game.g.stationlistnumber = *row;
    const bool night = game.g.daytime == 1;
    for (double d : kDayDecorationDepths) game.tiles.setVisible(d, !night);
    for (double d : kNightDecorationDepths) game.tiles.setVisible(d, night);
}

void GameState::drawScreen(Game&, DrawList& out) {
    if (alpha > 0) out.rect(Layer::Screen, {.x = 0, .y = 0, .w = kScreenWidth, .h = kScreenHeight, .colour = kBlack, .alpha = alpha});
}

void GameState::describe(FieldSink& out) const { out.number("alpha", alpha); }

}  // namespace qv
