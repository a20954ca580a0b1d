#include "world/day_night.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "world/game.h"
#include "world/game_state.h"
#include "world/world_tiles.h"

namespace qv {

namespace {

using enum GameState::Timer;

constexpr double kDayLength = 7200;
constexpr double kNightLength = 3600;
constexpr double kFixedModeDay = 10800;
constexpr double kSettingRestartDelay = 10;
constexpr double kDaySettings = 3;  // 0 cycle, 1 always day, 2 always night

// Cancels every timer of the cycle except the ones named.
void cancelAllBut(GameState& s, std::initializer_list<int> kept) {
    for (int t = 0; t < kDayNightTimers; ++t)
        if (std::find(kept.begin(), kept.end(), t) == kept.end()) s.setTimer(t, -1);
}

// Puts the timers into the mode of the current day setting; from the restart and the dawn fade alike.
void enterFixedMode(Game& game, GameState& s) {
    if (game.g.daysetting == 1) {
        cancelAllBut(s, {kAlwaysDayTimer});
        s.setTimer(kAlwaysDayTimer, 10);
    } else {
        cancelAllBut(s, {kAlwaysNightTimer});
        s.setTimer(kAlwaysNightTimer, 10);
    }
}

void restart(Game& game, GameState& s) {
    const double daytime = game.g.daytime;
    const double setting = game.g.daysetting;
    if (daytime == 1 && setting == 0) s.alpha = 0.3;
    else if (daytime == 0 && setting == 0) s.alpha = 0.7;
    else if (daytime == 0 && setting == 1) s.alpha = 0;
    else if (daytime == 1 && setting == 2) s.alpha = 0;
    if (setting == 0) {
        cancelAllBut(s, {kDawnFadeTimer});
        s.setTimer(kDawnFadeTimer, 10);
    } else {
        enterFixedMode(game, s);
    }
}

void dawnFade(Game& game, GameState& s) {
    if (game.g.daysetting != 0) {
        enterFixedMode(game, s);
    } else if (s.alpha > 0) {
        s.alpha -= 0.01;
        cancelAllBut(s, {kDawnFadeTimer, kDayTimer, kAlwaysNightTimer});
        s.setTimer(kDawnFadeTimer, 1);
        s.setTimer(kDayTimer, 60);
    } else {
        // The fade leaves a tiny negative residue of 0.01 steps; settle it at 0 so the next dusk fade
        // reaches 0.8 in its 16 steps and nightfall keeps to its step.
        s.alpha = 0;
        cancelAllBut(s, {kDayTimer});
        s.setTimer(kDayTimer, 60);
    }
}

// A fixed day setting relays its one look and counts a day every 10800 steps.
void fixedModeTick(Game& game, GameState& s, double daytime, int timer) {
    relayMap(game, daytime);
    game.g.days += 1;
    s.setTimer(timer, kFixedModeDay);
}

}  // namespace

void switchDaySetting(Game& game, GameState& s) {
    const double setting = std::fmod(game.g.daysetting + 1, kDaySettings);
    game.g.daysetting = setting;
    if (game.g.days > 0) game.g.days -= 1;
    // Only the restart may put the cycle into the new mode: a tick of the old one still armed would count a day
    // again or lay the map in the old mode's look.
    cancelAllBut(s, {kRestartTimer});
    s.setTimer(kRestartTimer, kSettingRestartDelay);
    // The cycle restarts in the morning's fade; the fixed modes show no overlay.
    s.alpha = setting == 0 ? 0.7 : 0;
    relayMap(game, setting == 2 ? 1 : 0);
}

ActionResult changeDaySetting(Game& game) {
    GameState* state = game.room.first<GameState>();
    if (!state) return refused("The day cannot be set before a game is under way");
    switchDaySetting(game, *state);
    return actionDone();
}

void restartStoppedCycle(GameState& s) {
    for (int t = 0; t < kDayNightTimers; ++t)
        if (s.timer(t) > 0) return;
    s.setTimer(kRestartTimer, kSettingRestartDelay);
}

void runDayNightTimer(Game& game, GameState& s, int timer) {
    switch (timer) {
        case kRestartTimer: restart(game, s); break;
        case kDawnFadeTimer: dawnFade(game, s); break;
        case kDayTimer:
            relayMap(game, 0);
            s.setTimer(kDuskFadeTimer, kDayLength);
            break;
        case kDuskFadeTimer:
            if (s.alpha < 0.8) {
                s.alpha += 0.05;
                s.setTimer(kDuskFadeTimer, 1);
            } else {
                s.setTimer(kNightTimer, 10);
            }
            break;
        case kNightTimer:
            s.alpha = 0;
            relayMap(game, 1);
            game.g.days += 1;
            s.setTimer(kMorningTimer, kNightLength);
            break;
        case kMorningTimer:
            relayMap(game, 0);
            s.alpha = 0.9;
            s.setTimer(kDawnFadeTimer, 1);
            break;
        case kAlwaysDayTimer:
            if (game.g.daytime == 0 && game.g.daysetting == 1) s.alpha = 0;
            fixedModeTick(game, s, 0, kAlwaysDayTimer);
            break;
        case kAlwaysNightTimer:
            s.alpha = 0;
            fixedModeTick(game, s, 1, kAlwaysNightTimer);
            break;
        default: break;
    }
}

}  // namespace qv
