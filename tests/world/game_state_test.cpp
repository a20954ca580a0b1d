/*
 * Checks a fresh game's globals, the search for a free station row, and the view after a restart.
 * Each test changes the game directly or through input, then steps it, since the results are read
 * only after a step.
 */
#include <gtest/gtest.h>

#include "roads/camera.h"
#include "world/station_registry.h"
#include "support/harness.h"
#include "world/game.h"

namespace qv::test {
namespace {

TEST(GameStateTest, NewGameValues) {
    Harness h{7};
    h.step(1);
    const Globals& g = h.g();
    EXPECT_EQ(g.money, 3000000);
    EXPECT_EQ(g.days, 0);
    EXPECT_EQ(g.daytime, 0);
    EXPECT_EQ(g.sound, 1);
    EXPECT_EQ(g.on, 1);
    EXPECT_EQ(g.tutorial, 1);
    EXPECT_EQ(g.gasoline, 10);
    for (double locked : {g.diesel, g.biofuel, g.eco, g.hydro}) EXPECT_EQ(locked, -1);
    EXPECT_EQ(h.game().view.x, kHomeView.x);
    EXPECT_EQ(h.game().view.y, kHomeView.y);
}

// Marks rows from through to, both included, as used by giving them a nonzero type.
void useRows(Game& game, int from, int to) {
    for (int r = from; r <= to; ++r) game.stationlist[static_cast<std::size_t>(r)][station_col::Type] = 1;
}

TEST(GameStateTest, FirstFreeRowOfTheRegistry) {
    Harness h{7};
    h.step(1);
    Game& game = h.game();
    useRows(game, 0, 4);
    // 17 is a stale value on purpose: the step must replace it with 5, the first row after 0 to 4.
    game.g.stationlistnumber = 17;
    h.step(1);
    EXPECT_EQ(game.g.stationlistnumber, 5);

    game.stationlist[2][station_col::Type] = 0;
    h.step(1);
    EXPECT_EQ(game.g.stationlistnumber, 2);

    // With no row free the number is left alone, so 12 stays.
    useRows(game, 0, kStationRows - 1);
    game.g.stationlistnumber = 12;
    h.step(1);
    EXPECT_EQ(game.g.stationlistnumber, 12);
}

TEST(GameStateTest, ANewGameStartsWithTheViewOfANewWindow) {
    Harness h{7};
    h.step(2);
    h.pointerAtScreen({512, 384});  // over the map, clear of the top bar
    for (int k = 0; k < 8; ++k) h.wheel(false);
    // Proves the wheel really zoomed out; otherwise the 1024 below could pass without any reset.
    ASSERT_GT(h.game().view.w, 4000);
    h.game().goToScene(Scene::Start);
    h.step(1);
    EXPECT_EQ(h.game().view.w, 1024);
    EXPECT_EQ(h.game().view.h, 768);
    EXPECT_EQ(h.game().room.first<Camera>()->initial_w, 1024) << "the pinch bound follows the new view";
}

}  // namespace
}  // namespace qv::test
