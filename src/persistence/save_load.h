// SaveLoad: loads the saved game 3 steps into the game room, autosaves 60 steps in and then every 600, and
// shows a notice when a save could not be written or a save could not be read.
#pragma once

#include "platform/room.h"

namespace qv {

class SaveLoad final : public Instance {
public:
    static constexpr int kLoadTimer = 1;
    static constexpr int kAutosaveTimer = 3;
    static constexpr int kNoticeTimer = 4;
    // The load comes before the day and night cycle (step 5) and map generation (step 30) get their turn.
    static constexpr double kLoadDelay = 3;
    static constexpr double kFirstAutosave = 60;
    static constexpr double kNoticeSteps = 300;

    const char* className() const override { return "SaveLoad"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void onStep(Game& game) override;
    void drawScreen(Game& game, DrawList& out) override;
    void fields(FieldVisitor& v) override;

    // Nothing may be saved before the load has run: a save then would write a blank game over the player's.
    bool loaded() const { return loaded_; }
    // The counter of the newest save read or taken; the next save carries one more.
    double saveCounter = 0;

private:
    enum class Notice { None, SaveFailed, SaveMovedAside };
    Notice notice_ = Notice::None;
    bool loaded_ = false;
};

}  // namespace qv
