// Background: the ground under the whole board, 56 copies of the day or night backdrop drawn every frame.
#pragma once

#include "platform/room.h"

namespace qv {

class Background final : public Instance {
public:
    // Behind the road layer (10000) and the decoration layers.
    static constexpr double kDepth = 20000;

    const char* className() const override { return "Background"; }
    void onCreate(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
};

}  // namespace qv
