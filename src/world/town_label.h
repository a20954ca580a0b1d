// TownLabel: the name sign of a town, put up by map generation (or a load) and never changed after.
#pragma once

#include "platform/geometry.h"
#include "platform/room.h"

namespace qv {

class TownLabel final : public Instance {
public:
    // Labels stand in front of every house and station image.
    static constexpr double kDepth = -200;

    static constexpr const char* kSaveName = "obj_cityname00";

    // The sign's day frame is its name number; the night frames follow the 40 day ones.
    explicit TownLabel(double name = 0) : szoveg(name) { frame = name; }

    const char* className() const override { return "TownLabel"; }
    const char* saveName() const override { return kSaveName; }
    void onCreate(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
    void fields(FieldVisitor& v) override;

    double szoveg;  // the name number 0..39
};

// The town a player reads as the one nearest a point: the nearest label, or where other labels stack over it,
// the one drawn on top of them all (labels share one depth, so the one put up last), whose name is the one
// seen there. Station signs and the lines that name a station's town take it.
const TownLabel* townNamedNear(Game& game, Point p);

}  // namespace qv
