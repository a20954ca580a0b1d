// Wears the roads out: every 180 steps it tries to crack two random road cells, until 50 cracks exist.
#pragma once

#include "platform/room.h"

namespace qv {

class CrackSpawner : public Instance {
public:
    static constexpr int kCrackLimit = 50;
    static constexpr int kSpawnTimer = 0;  // the next try; not saved, so a loaded game starts the spawner afresh

    const char* className() const override { return "CrackSpawner"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;

private:
    static void tryCrack(Game& game);
};

}  // namespace qv
