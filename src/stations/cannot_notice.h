// CannotNotice: the short-lived mark over a cell that keeps a station from being built, shown for 180 steps.
#pragma once

#include "platform/room.h"
#include "world/coords.h"

namespace qv {

class CannotNotice final : public Instance {
public:
    static constexpr int kEndTimer = 0;
    static constexpr double kLifeSteps = 180;

    const char* className() const override { return "CannotNotice"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
    void fields(FieldVisitor& v) override;
};

// Puts a mark over the world centre of the cell.
void markBlockedCell(Game& game, Cell c);

}  // namespace qv
