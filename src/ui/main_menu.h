// The MainMenu: the six side buttons that switch one map tool or the settings bar on at a time, and the
// help card of the active tool; all of it happens in its screen-layer draw.
#pragma once

#include "platform/room.h"

namespace qv {

class MainMenu : public Instance {
public:
    const char* className() const override { return "MainMenu"; }
    // Drawn and tested after the world tools have seen this step's release.
    void drawScreen(Game& game, DrawList& out) override;

private:
    void drawSideButtons(Game& game, DrawList& out) const;
    void drawHelpCard(Game& game, DrawList& out) const;
    void testSideButtons(Game& game);
};

}  // namespace qv
