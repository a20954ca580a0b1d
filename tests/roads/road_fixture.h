// Shared set-up for the road and menu tests: a game on an empty board with the side menu ready.
#pragma once

#include <gtest/gtest.h>

#include "support/harness.h"
#include "ui/settings_bar.h"
#include "ui/tutorial.h"
#include "world/side_buttons.h"
#include "world/game.h"
#include "world/world_tiles.h"

namespace qv::test {

class EmptyBoardTest : public ::testing::Test {
protected:
    // The map is generated at step 30; the board is then cleared to free land so that the cells the tests use
    // are known to be free whatever the generator placed there (no player can clear a map this quickly).
    void SetUp() override {
        h.step(32);
        Game& game = h.game();
        game.dsroad.fill(0);
        game.dshouse.fill(-4);
        game.mproad.blockAll();
        clearRoadLayer(game);
        // The tutorial a new game opens, and the help card of each tool, would take the clicks on the map cells
        // under their cards.
        h.leftClickScreen(kTutorialClose.centre);
        toggleHelpCards();
        EXPECT_EQ(h.g().helpy, 0);
    }

    // Through the settings bar, which is closed again afterwards.
    void toggleHelpCards() {
        clickButton(kSettingsButton);
        h.step();  // the bar's buttons answer from the frame that shows them
        h.leftClickScreen(kHelpCardsButton.centre);
        clickButton(kSettingsButton);
        h.step();  // the frame that showed the bar is gone
        EXPECT_EQ(h.g().settings, 0);
    }

    void clickButton(const Circle& button) { h.leftClickScreen(button.centre); }

    int roadTiles() { return static_cast<int>(h.game().tiles.tilesAt(kRoadTileDepth).size()); }

    Harness h{7};
};

}  // namespace qv::test
