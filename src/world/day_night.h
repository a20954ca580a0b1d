// The day and night cycle: GameState's timers 0 to 7 fade the overlay, relay the map and count the days.
#pragma once

namespace qv {

class Game;
class GameState;

inline constexpr int kDayNightTimers = 8;

// Runs one of GameState's cycle timers (0..7) as it fires.
void runDayNightTimer(Game& game, GameState& state, int timer);

}  // namespace qv
