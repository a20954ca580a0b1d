// The traffic-light tool: follows the pointer and, on a left release, puts a light on a junction.
#pragma once

#include "platform/room.h"

namespace qv {

class TrafficLightPlacer : public Instance {
public:
    const char* className() const override { return "TrafficLightPlacer"; }
    void onPointer(Game& game) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& draws) override;
};

}  // namespace qv
