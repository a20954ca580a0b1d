// The station tool: marks the cell under the pointer while the station tool is on.
#pragma once

#include "platform/room.h"

namespace qv {

// Placing a station on a release is not built yet; this tool only follows the pointer.
class StationPlacer : public Instance {
public:
    const char* className() const override { return "StationPlacer"; }
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
};

}  // namespace qv
