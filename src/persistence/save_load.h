// SaveLoad: loads a saved game 3 steps into the game room and saves 60 steps in, then every 600.
#pragma once

#include "platform/room.h"

namespace qv {

class SaveLoad final : public Instance {
public:
    static constexpr int kLoadTimer = 1;
    static constexpr int kAutosaveTimer = 3;
    // The load comes before the day and night cycle (step 5) and map generation (step 30) get their turn.
    static constexpr double kLoadDelay = 3;
    static constexpr double kFirstAutosave = 60;

    const char* className() const override { return "SaveLoad"; }
    void onCreate(Game&) override {
        setTimer(kLoadTimer, kLoadDelay);
        setTimer(kAutosaveTimer, kFirstAutosave);
    }
};

}  // namespace qv
