// The day and night cycle of a new game, and the fixed day settings.
#include <gtest/gtest.h>

#include "art/catalog.h"
#include "support/harness.h"
#include "world/game_state.h"

namespace qv {
namespace {

double overlay(test::Harness& h) { return h.game().room.first<GameState>()->alpha; }

TEST(DayNight, FirstNightfallComesAtStep7371) {
    test::Harness h;
    h.step(5);
    EXPECT_DOUBLE_EQ(overlay(h), 0.7) << "timer 0 at step 5 darkens for the dawn fade";
    h.step(10);
    EXPECT_NEAR(overlay(h), 0.69, 1e-12) << "the dawn fade starts at step 15";
    h.step(145 - 15);
    EXPECT_LE(overlay(h), 0);
    h.step(7370 - 145);
    EXPECT_EQ(h.g().daytime, 0);
    EXPECT_GE(overlay(h), 0.8) << "dusk hold";
    h.step(1);
    EXPECT_EQ(h.game().steps(), 7371);
    EXPECT_EQ(h.g().daytime, 1);
    EXPECT_EQ(h.g().days, 1);
    EXPECT_EQ(overlay(h), 0);
    // Night shows the night images: every shown tile is a night sprite.
    for (const Tile& t : h.game().tiles.tiles()) {
        if (h.game().tiles.visible(t.depth)) {
            EXPECT_NE(std::string(art::kSprites[static_cast<std::size_t>(t.sprite)].name).find("_night"), std::string::npos);
        }
    }
    h.step(3600);
    EXPECT_EQ(h.g().daytime, 0) << "morning relays the map by day";
    EXPECT_DOUBLE_EQ(overlay(h), 0.9);
}

TEST(DayNight, AlwaysDayCountsADayEvery10800Steps) {
    test::Harness h;
    h.g().daysetting = 1;
    h.step(15);
    EXPECT_EQ(h.g().days, 1) << "the first tick comes 10 steps after timer 0";
    h.step(10800);
    EXPECT_EQ(h.g().days, 2);
    EXPECT_EQ(h.g().daytime, 0);
    EXPECT_EQ(overlay(h), 0);
}

}  // namespace
}  // namespace qv
