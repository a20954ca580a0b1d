// Sounds of the side menu and the road tool: they honour `sound`, menu sounds wait for themselves to end,
// the road sound starts again on every piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "art/sounds.h"
#include "support/harness.h"
#include "world/side_buttons.h"
#include "world/world_tiles.h"

namespace qv {
namespace {

// A sound plays from its start until the test lets it end.
class HeldAudio final : public Audio {
public:
    void play(SoundId s) override {
        started.push_back(s);
        playingNow.insert(s);
    }
    bool playing(SoundId s) const override { return playingNow.count(s) != 0; }

    std::vector<SoundId> started;
    std::set<SoundId> playingNow;
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.step(32);
        h.game().dsroad.fill(0);
        h.game().dshouse.fill(-4);
        clearRoadLayer(h.game());
    }
    int starts(SoundId s) const { return static_cast<int>(std::count(audio.started.begin(), audio.started.end(), s)); }

    HeldAudio audio;
    test::Harness h{7, audio};
};

TEST_F(SoundTest, MenuClickIsNotRestartedWhilePlaying) {
    h.leftClickScreen(kRepairButton.centre);
    h.leftClickScreen(kRepairButton.centre);
    EXPECT_EQ(starts(art::sd_click), 1) << "the second click came while the first still played";
    audio.playingNow.clear();
    h.leftClickScreen(kRepairButton.centre);
    EXPECT_EQ(starts(art::sd_click), 2);
}

TEST_F(SoundTest, RoadSoundStartsAgainOnEveryPiece) {
    h.leftClickScreen(kRoadButton.centre);
    h.leftClickCell({20, 20});
    h.leftClickCell({20, 21});
    h.rightClickCell({20, 21});
    EXPECT_EQ(starts(art::sd_road), 3);
}

TEST_F(SoundTest, NothingPlaysWithSoundOff) {
    h.g().sound = 0;
    h.leftClickScreen(kRoadButton.centre);
    h.leftClickCell({20, 20});
    h.leftClickScreen(kSettingsButton.centre);
    EXPECT_TRUE(audio.started.empty());
}

}  // namespace
}  // namespace qv
