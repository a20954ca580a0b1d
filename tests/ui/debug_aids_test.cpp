// The developer's aids: the DebugProbe a script creates, and the read-out of internal values behind `showing`.
#include <gtest/gtest.h>

#include <string>

#include "art/catalog.h"
#include "art/sounds.h"
#include "stations/station.h"
#include "support/harness.h"
#include "ui/debug_probe.h"
#include "world/effects.h"
#include "world/game_state.h"

namespace qv {
namespace {

// Matches text and position exactly and returns null when nothing fits. The pointer leads into the
// game's own draw list, so use it before the next step draws a new frame.
const DrawCommand* textAt(const Game& game, const std::string& text, double x, double y) {
    for (const DrawCommand& c : game.draws.commands())
        if (c.layer == Layer::Screen && c.kind == DrawKind::Text && c.text == text && c.x == x && c.y == y) return &c;
    return nullptr;
}

class DebugAidsTest : public ::testing::Test {
protected:
    void SetUp() override { h.step(40); }
    int coins() { return h.game().room.first<Effects>()->above.count(); }
    test::Harness h{7};
};

TEST_F(DebugAidsTest, TheProbeFollowsThePointerCellByCellAndProbesIt) {
    h.run("create DebugProbe\n");
    // Two neighbouring cells, one given a house value and the other a road value, so that a probe
    // left behind on the first cell would read the wrong numbers.
    const Cell house{30, 30}, road{31, 30};
    h.game().dshouse.write(house.i, house.j, 7);
    h.game().dsroad.write(road.i, road.j, 5);
    for (const Cell c : {house, road}) {
        // Off the centre but still inside the cell: the probe must snap to the centre instead of
        // copying the pointer's position.
        h.pointerAtWorld({cellCentre(c).x + 20, cellCentre(c).y - 10});
        h.step();
        const DebugProbe& probe = *h.game().room.first<DebugProbe>();
        EXPECT_EQ(probe.x, cellCentre(c).x);
        EXPECT_EQ(probe.y, cellCentre(c).y);
        EXPECT_EQ(h.g().debugger1, h.game().dsroad.read(c.i, c.j));
        EXPECT_EQ(h.g().debugger2, h.game().dshouse.read(c.i, c.j));
        bool marked = false;
        for (const DrawCommand& d : h.game().draws.commands())
            marked |= d.layer == Layer::World && d.sprite == art::spr_cell && d.frame == 0 && d.x == probe.x &&
                      d.y == probe.y;
        EXPECT_TRUE(marked);
    }
    // The loop compares two reads of the same grid, which would also agree on an empty one. The
    // plain 5 shows that the written road value really arrived.
    EXPECT_EQ(h.g().debugger1, 5);
    EXPECT_EQ(h.g().debugger2, h.game().dshouse.read(road.i, road.j));
}

TEST_F(DebugAidsTest, APressAnywhereBurstsCoinsAndPlaysTheCoinSoundWhileSoundIsOn) {
    h.run("create DebugProbe\n");
    h.pointerAtScreen({500, 400});
    h.step();
    // The value is both the switch and the expected number of plays: 1.0 adds one play, 0.0 adds
    // none. The coins must burst in both rounds.
    for (const double sound : {1.0, 0.0}) {
        h.g().sound = sound;
        const int before = coins();
        const int plays = h.audio().plays();
        h.press(Button::Left);
        EXPECT_EQ(coins(), before + DebugProbe::kCoins);
        EXPECT_EQ(h.audio().plays(), plays + static_cast<int>(sound));
        if (sound == 1) {
            EXPECT_EQ(h.audio().last(), art::sd_coin);
        }
        h.release(Button::Left);
        // At most, not equal: coins may run out during the step of the release, but a second burst
        // would raise the count above this.
        EXPECT_LE(coins(), before + DebugProbe::kCoins) << "a release bursts nothing";
    }
    h.run("destroy DebugProbe\n");
    h.step();
    EXPECT_EQ(h.game().room.count<DebugProbe>(), 0);
}

TEST_F(DebugAidsTest, TheReadOutShowsOnlyWhileShowingIsOne) {
    // Different values in each place, so every number can be told apart in the read-out.
    h.game().stationlist[2][3] = 17;
    h.game().citylist[5] = 4;
    h.g().stopcount = 3;
    h.g().xxx = 2.5;
    createStation(h.game(), {20, 20}, StationOrientation::A);
    h.step();
    EXPECT_EQ(textAt(h.game(), "g.stopcount", 90, 340), nullptr) << "hidden in normal play";

    h.g().showing = 1;
    h.step();
    const Game& game = h.game();
    // The same digit may stand in several places, so it is the position that tells which value is
    // meant.
    EXPECT_NE(textAt(game, "0", 500, 20), nullptr) << "daytime";
    EXPECT_NE(textAt(game, "1", 20, 50), nullptr) << "orientation-A stations";
    EXPECT_NE(textAt(game, "0", 50, 130), nullptr) << "buses";
    EXPECT_NE(textAt(game, "17", 270, 140), nullptr) << "station row 2, column 3";
    EXPECT_NE(textAt(game, "4", 350, 200), nullptr) << "town 5";
    const std::pair<const char*, double> labels[] = {
        {"global.xxx", 300}, {"global.yyy", 320}, {"g.stopcount", 340}, {"g.passangers", 360}};
    for (const auto& [label, y] : labels) EXPECT_NE(textAt(game, label, 90, y), nullptr) << label;
    // A fractional value is drawn with two decimals, whereas the whole 3 below has none.
    EXPECT_NE(textAt(game, "2.50", 10, 300), nullptr);
    EXPECT_NE(textAt(game, "3", 10, 340), nullptr);
}

TEST_F(DebugAidsTest, TheNightOverlayDimsTheReadOut) {
    h.g().showing = 1;
    h.game().room.first<GameState>()->alpha = 0.5;
    h.step();
    const auto& commands = h.game().draws.commands();
    // The list's size stands for not found, which the two assertions after the loop rule out
    // before the positions are used as indexes.
    std::size_t label = commands.size(), overlay = commands.size();
    for (std::size_t k = 0; k < commands.size(); ++k) {
        if (commands[k].text == "g.stopcount") label = k;
        if (commands[k].kind == DrawKind::Rect && commands[k].layer == Layer::Screen &&
            commands[k].w == kScreenWidth && commands[k].h == kScreenHeight)
            overlay = std::min(overlay, k);
    }
    ASSERT_LT(overlay, commands.size());
    ASSERT_LT(label, commands.size());
    // The screen layer is drawn by depth, greater first, and in list order among equal depths.
    const double labelDepth = commands[label].depth, overlayDepth = commands[overlay].depth;
    // The overlay dims just what was drawn before it. The label therefore needs the greater depth,
    // or at equal depth the earlier place in the list.
    EXPECT_TRUE(labelDepth > overlayDepth || (labelDepth == overlayDepth && label < overlay));
}

}  // namespace
}  // namespace qv
