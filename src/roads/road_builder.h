// The road tool: marks the cell under the pointer, lays road there on a left release and removes it on a right
// one; and taking up one road cell, which the demolish tool does the same way.
#pragma once

#include "platform/room.h"
#include "world/coords.h"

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

// Only a cell that carries road and nothing else gives its road back: the three grids lose it together and
// the neighbours lose that arm. Returns whether it did; the caller plays its own sound. Buses, lights and
// cracks on the cell are not looked at.
bool takeUpRoad(Game& game, Cell c);

}  // namespace qv
