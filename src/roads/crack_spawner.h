// Wears the roads out: every 180 steps it tries to crack two random road cells, until 50 cracks exist.
#pragma once

#include "platform/room.h"

namespace qv {

class CrackSpawner : public Instance {
public:
    static constexpr int kCrackLimit = 50;

    const char* className() const override { return "CrackSpawner"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;

private:
    static void tryCrack(Game& game);
};

}  // namespace qv
