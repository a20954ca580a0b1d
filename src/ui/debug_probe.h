// DebugProbe: a cell marker that follows the pointer and keeps the probed cell's road and house values in
// `debugger1` and `debugger2`; a left press bursts coins where it stands. For trying out the map and the coin
// effect; nothing in the game creates one.
#pragma once

#include "platform/room.h"

namespace qv {

class DebugProbe final : public Instance {
public:
    static constexpr int kCoins = 20;

    const char* className() const override { return "DebugProbe"; }
    void onCreate(Game& game) override;
    void onPointer(Game& game) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
};

}  // namespace qv
