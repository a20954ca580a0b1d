// Explosion: the blast where a bus is lost, an animation that removes itself 130 steps after it appeared.
#pragma once

#include "platform/room.h"

namespace qv {

class Explosion final : public Instance {
public:
    static constexpr double kDepth = -300;
    static constexpr int kLifeSteps = 130;
    static constexpr int kEndTimer = 0;

    const char* className() const override { return "Explosion"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
    void fields(FieldVisitor& v) override;
};

}  // namespace qv
