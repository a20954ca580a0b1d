// GameState: gives every global its new-game value and keeps the registry's free row and the day or night
// decoration current; runs the day and night cycle on its timers 0 to 7; hosts the home-view and Back keys.
#pragma once

#include "platform/room.h"

namespace qv {

class GameState final : public Instance {
public:
    // Timers 0 to 7 run the day and night cycle (world/day_night.cpp) and are saved with the globals; the quit
    // timer ends the program after the Back key.
    enum Timer : int {
        kRestartTimer,
        kDawnFadeTimer,
        kDayTimer,
        kDuskFadeTimer,
        kNightTimer,
        kMorningTimer,
        kAlwaysDayTimer,
        kAlwaysNightTimer,
        kQuitTimer,
    };

    const char* className() const override { return "GameState"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void onKeyPress(Game& game, int code) override;
    void onStep(Game& game) override;
    void drawScreen(Game& game, DrawList& out) override;  // the night overlay; "Saving…" once the game is to end
    void fields(FieldVisitor& v) override;

    double alpha = 0;  // opacity of the black overlay over the screen layer
};

// The fixed decoration layers of the game room, by day and by night.
inline constexpr double kDayDecorationDepths[] = {9998, 100};
inline constexpr double kNightDecorationDepths[] = {9997, 99};

}  // namespace qv
