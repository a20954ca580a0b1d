// A diagnostic tool that puts a model-1 bus on the road cell under every left release; no menu creates it.
#pragma once

#include "platform/room.h"

namespace qv {

class BusPlacer : public Instance {
public:
    const char* className() const override { return "BusPlacer"; }
    void onPointer(Game& game) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
};

}  // namespace qv
