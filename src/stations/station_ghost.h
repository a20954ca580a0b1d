// StationGhost: a picture of a level-1 station of orientation B and nothing more; no rule of the game makes
// one, a script can put one on the map to look at the image in place.
#pragma once

#include "platform/room.h"

namespace qv {

class StationGhost final : public Instance {
public:
    // Behind everything but the roads.
    static constexpr double kDepth = 9999;

    const char* className() const override { return "StationGhost"; }
    void onCreate(Game& game) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
};

}  // namespace qv
