// A transient object that gives one road cell the shape of its current neighbours, then removes itself.
#pragma once

#include "platform/room.h"
#include "world/coords.h"

namespace qv {

// Create at a world point: game.room.create<RoadAutoTiler>(game, x, y); the cell under it is re-tiled at once.
class RoadAutoTiler : public Instance {
public:
    const char* className() const override { return "RoadAutoTiler"; }
    void onCreate(Game& game) override;
};

// Re-tiles the four neighbours of a cell, in the order up, left, right, down, each before the next.
void retileNeighbours(Game& game, Cell c);

}  // namespace qv
