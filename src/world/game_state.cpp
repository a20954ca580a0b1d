#include "world/game_state.h"

#include "platform/fields.h"
#include "world/day_night.h"
#include "world/game.h"
#include "world/saving_notice.h"
#include "world/station_registry.h"

namespace qv {

namespace {
constexpr int kQuitDelay = 90;
constexpr int kFirstRestart = 5;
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
    game.ledger.begin(game.g);
    game.rng.reseed();
    alpha = 0;
    setTimer(kRestartTimer, kFirstRestart);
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
        // Saves and quits; a second press saves again and puts the end off once more.
        game.saves().saveNow(game);
        setTimer(kQuitTimer, kQuitDelay);
    }
}

void GameState::onStep(Game& game) {
    game.ledger.follow(game.g);
    if (const auto row = firstFreeStationRow(game.stationlist)) game.g.stationlistnumber = *row;
    const bool night = game.g.daytime == 1;
    for (double d : kDayDecorationDepths) game.tiles.setVisible(d, !night);
    for (double d : kNightDecorationDepths) game.tiles.setVisible(d, night);
}

void GameState::drawScreen(Game& game, DrawList& out) {
    if (alpha > 0) out.rect(Layer::Screen, {.x = 0, .y = 0, .w = kScreenWidth, .h = kScreenHeight, .colour = kBlack, .alpha = alpha});
    // From the Back key to the end, the last frame included.
    if (timer(kQuitTimer) > 0 || game.ended()) drawSavingNotice(out);
}

// The overlay and the quit timer are not saved: a loaded game starts with no overlay and no quit pending.
void GameState::fields(FieldVisitor& v) {
    v.number({.dump = "alpha"}, alpha);
    v.timer("obj_nullazo_alarm0", kRestartTimer);
    v.timer("obj_nullazo_alarm1", kDawnFadeTimer);
    v.timer("obj_nullazo_alarm2", kDayTimer);
    v.timer("obj_nullazo_alarm3", kDuskFadeTimer);
    v.timer("obj_nullazo_alarm4", kNightTimer);
    v.timer("obj_nullazo_alarm5", kMorningTimer);
    v.timer("obj_nullazo_alarm6", kAlwaysDayTimer);
    v.timer("obj_nullazo_alarm7", kAlwaysNightTimer);
}

}  // namespace qv
