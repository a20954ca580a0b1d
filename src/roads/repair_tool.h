// The repair tool: follows the pointer and, on a left release, mends one crack on the cell under it.
#pragma once

#include "platform/room.h"

namespace qv {

class RepairTool : public Instance {
public:
    const char* className() const override { return "RepairTool"; }
    void onPointer(Game& game) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& draws) override;
};

}  // namespace qv
