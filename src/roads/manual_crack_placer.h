// A crack-placing tool for trying out the repair tool and the buses' crack handling; no menu creates it.
#pragma once

#include "platform/room.h"

namespace qv {

class ManualCrackPlacer : public Instance {
public:
    const char* className() const override { return "ManualCrackPlacer"; }
    void onPointer(Game& game) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
};

}  // namespace qv
