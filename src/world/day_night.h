// The day and night cycle: GameState's timers 0 to 7 fade the overlay, relay the map and count the days.
#pragma once

namespace qv {

class Game;
class GameState;

inline constexpr int kDayNightTimers = 8;

// Runs one of GameState's cycle timers (0..7) as it fires.
void runDayNightTimer(Game& game, GameState& state, int timer);

// Moves `daysetting` on to the next of cycle, always day and always night: the map is relaid at once in the
// new setting's look, the day under way is counted again (so `days` drops by one unless it is 0), and the
// restart timer puts the cycle into the new mode 10 steps later.
void switchDaySetting(Game& game, GameState& state);

}  // namespace qv
