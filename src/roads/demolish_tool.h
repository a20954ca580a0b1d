// The demolish tool: follows the pointer and, on a right release, clears the house, light or road under it.
#pragma once

#include "platform/room.h"

namespace qv {

class DemolishTool : public Instance {
public:
    const char* className() const override { return "DemolishTool"; }
    void onPointer(Game& game) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& draws) override;
};

}  // namespace qv
