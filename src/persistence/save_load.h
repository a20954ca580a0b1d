// SaveLoad: loads a saved game 3 steps into the game room and saves 60 steps in, then every 600.
#pragma once

#include "platform/room.h"

namespace qv {

class SaveLoad final : public Instance {
public:
    static constexpr int kLoadTimer = 1;
    static constexpr int kAutosaveTimer = 3;

    const char* className() const override { return "SaveLoad"; }
    void onCreate(Game&) override {
        setTimer(kLoadTimer, 3);
        setTimer(kAutosaveTimer, 60);
    }
};

}  // namespace qv
