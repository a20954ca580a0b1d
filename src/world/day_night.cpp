#include "world/day_night.h"

#include <initializer_list>

#include "world/game.h"
#include "world/game_state.h"
#include "world/world_tiles.h"

namespace qv {

namespace {

enum : int { Restart, DawnFade, Day, DuskFade, Night, Morning, AlwaysDayTick, AlwaysNightTick };

constexpr double kDayLength = 7200;
constexpr double kNightLength = 3600;
constexpr double kFixedModeDay = 10800;

void cancel(GameState& s, std::initializer_list<int> timers) {
    for (int t : timers) s.setTimer(t, -1);
}

// Puts the timers into the mode of the current day setting; from the restart and the dawn fade alike.
void enterFixedMode(Game& game, GameState& s) {
    if (game.g.daysetting == 1) {
        cancel(s, {0, 1, 2, 3, 4, 5, 7});
        s.setTimer(AlwaysDayTick, 10);
    } else {
        cancel(s, {0, 1, 2, 3, 4, 5, 6});
        s.setTimer(AlwaysNightTick, 10);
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
        cancel(s, {0, 2, 3, 4, 5, 6, 7});
        s.setTimer(DawnFade, 10);
    } else {
        enterFixedMode(game, s);
    }
}

void dawnFade(Game& game, GameState& s) {
    if (game.g.daysetting != 0) {
        enterFixedMode(game, s);
    } else if (s.alpha > 0) {
        s.alpha -= 0.01;
        cancel(s, {0, 3, 4, 5, 6});
        s.setTimer(DawnFade, 1);
        s.setTimer(Day, 60);
    } else {
        // The fade leaves a tiny negative residue of 0.01 steps; settle it at 0 so the next dusk fade
        // reaches 0.8 in its 16 steps and nightfall keeps to its step.
        s.alpha = 0;
        cancel(s, {0, 1, 3, 4, 5, 6, 7});
        s.setTimer(Day, 60);
    }
}

// A fixed day setting relays its one look and counts a day every 10800 steps.
void fixedModeTick(Game& game, GameState& s, double daytime, int timer) {
    relayMap(game, daytime);
    game.g.days += 1;
    s.setTimer(timer, kFixedModeDay);
}

}  // namespace

void runDayNightTimer(Game& game, GameState& s, int timer) {
    switch (timer) {
        case Restart: restart(game, s); break;
        case DawnFade: dawnFade(game, s); break;
        case Day:
            relayMap(game, 0);
            s.setTimer(DuskFade, kDayLength);
            break;
        case DuskFade:
            if (s.alpha < 0.8) {
                s.alpha += 0.05;
                s.setTimer(DuskFade, 1);
            } else {
                s.setTimer(Night, 10);
            }
            break;
        case Night:
            s.alpha = 0;
            relayMap(game, 1);
            game.g.days += 1;
            s.setTimer(Morning, kNightLength);
            break;
        case Morning:
            relayMap(game, 0);
            s.alpha = 0.9;
            s.setTimer(DawnFade, 1);
            break;
        case AlwaysDayTick:
            if (game.g.daytime == 0 && game.g.daysetting == 1) s.alpha = 0;
            fixedModeTick(game, s, 0, AlwaysDayTick);
            break;
        case AlwaysNightTick:
            s.alpha = 0;
            fixedModeTick(game, s, 1, AlwaysNightTick);
            break;
        default: break;
    }
}

}  // namespace qv
