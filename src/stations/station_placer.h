// The station tool: marks the cell under the pointer and, on a left release, builds a station there when the
// cell is a straight or end piece of road with nothing else on it and no station near it.
#pragma once

#include "platform/room.h"
#include "world/company_limits.h"

namespace qv {

class StationPlacer final : public Instance {
public:
    static constexpr int kBlinkTimer = 0;

    const char* className() const override { return "StationPlacer"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void onPointer(Game& game) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
    void drawScreen(Game& game, DrawList& out) override;
    void fields(FieldVisitor& v) override;

    double allstations = 0;  // the stations there are, counted by their signs
    double valts = 0;        // blink phase of the limit notice

private:
    bool atLimit() const { return allstations >= kMostStations; }
};

}  // namespace qv
