// The day and night cycle: GameState's timers 0 to 7 fade the overlay, relay the map and count the days.
#pragma once

#include "world/action_result.h"

namespace qv {

class Game;
class GameState;

inline constexpr int kDayNightTimers = 8;

// Runs one of GameState's cycle timers (0..7) as it fires.
void runDayNightTimer(Game& game, GameState& state, int timer);

// Moves `daysetting` on to the next of cycle, always day and always night: the map is relaid at once in the
// new setting's look, the day under way is counted again (so `days` drops by one unless it is 0), the old mode's
// timers stop, and the restart timer puts the cycle into the new mode 10 steps later.
void switchDaySetting(Game& game, GameState& state);
// The player's change of the day setting, on the room's GameState; never refused while a game is played.
ActionResult changeDaySetting(Game& game);

// A loaded game whose cycle timers all stand still would count no day ever again: the restart timer starts the
// cycle from the loaded time 10 steps later, as a change of the day setting does.
void restartStoppedCycle(GameState& state);

}  // namespace qv
