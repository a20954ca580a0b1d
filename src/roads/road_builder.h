// The road tool: marks the cell under the pointer, lays road there on a left release and removes it on a right one.
#pragma once

#include "platform/room.h"

namespace qv {

class RoadBuilder : public Instance {
public:
    const char* className() const override { return "RoadBuilder"; }
    void onPointer(Game& game) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;

private:
    void layRoad(Game& game);
    void removeRoad(Game& game);
};

}  // namespace qv
