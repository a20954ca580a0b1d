// A crack on a road cell: it changes no grid, but buses that touch it slow down and wear.
#pragma once

#include "platform/room.h"
#include "world/coords.h"

namespace qv {

// A crack stays where it is made: buses look for cracks through the room's search for fixed instances. Its shape
// never changes either, so a bus standing still feels the same cracks until one is made or removed. It has no
// per-step update: its depth is fixed at its creation and a load brings a saved one back to it.
class Crack : public Instance {
public:
    static constexpr const char* kSaveName = "obj_repedes";
    // Just in front of the road layer, behind everything standing on the map.
    static constexpr double kDepth = 9998;

    const char* className() const override { return "Crack"; }
    const char* saveName() const override { return kSaveName; }
    void onCreate(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
    void fields(FieldVisitor& v) override;
};

// Puts a crack in the middle of the cell's grid-space square.
Crack& addCrack(Game& game, Cell c);

// The crack standing on the cell, if any.
Crack* crackOn(Game& game, Cell c);

}  // namespace qv
