// TownLabel: the name sign of a town, put up by map generation (or a load) and never changed after.
#pragma once

#include "platform/room.h"

namespace qv {

class TownLabel final : public Instance {
public:
    // Labels stand in front of every house and station image.
    static constexpr double kDepth = -200;

    explicit TownLabel(double name = 0) : szoveg(name), frame(name) {}

    const char* className() const override { return "TownLabel"; }
    void onCreate(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
    void describe(FieldSink& out) const override;

    double szoveg;  // the name number 0..39
    double frame;   // the sign's day frame; the night frames follow the 40 day ones
};

}  // namespace qv
