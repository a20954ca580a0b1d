// The frames between a save-and-quit and the end of the program say "Saving…", however the player asked for it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/harness.h"
#include "ui/settings_bar.h"
#include "world/saving_notice.h"
#include "world/side_buttons.h"

namespace qv::test {
namespace {

bool savingShown(Game& game) {
    for (const DrawCommand& c : game.draws.commands())
        if (c.layer == Layer::Screen && c.kind == DrawKind::Text && c.text == kSavingText) return true;
    return false;
}

struct Quit {
    const char* name;
    std::function<void(Harness&)> ask;
    int framesToEnd;  // from the frame that asked
};

const Quit kQuits[] = {
    {"Back key", [](Harness& h) { h.key(key::Back); }, 90},
    {"save and quit",
     [](Harness& h) {
         h.leftClickScreen(kSettingsButton.centre);
         h.step();  // the bar's buttons answer from the frame that shows them
         h.leftClickScreen(kSaveAndQuitButton.centre);
     },
     static_cast<int>(SettingsBar::kSaveDelay + SettingsBar::kQuitDelay)},
};

class SavingNotice : public ::testing::TestWithParam<Quit> {};

TEST_P(SavingNotice, ShowsInEveryFrameFromTheAskingToTheEnd) {
    Harness h{7};
    h.step(70);
    EXPECT_FALSE(savingShown(h.game())) << "not while the game plays, autosaves included";
    GetParam().ask(h);
    int frames = 0;
    for (; !h.game().ended() && frames < 200; ++frames) {
        EXPECT_TRUE(savingShown(h.game())) << "frame " << frames;
        h.step();
    }
    EXPECT_TRUE(h.game().ended());
    EXPECT_TRUE(savingShown(h.game())) << "the last frame too";
    EXPECT_EQ(frames, GetParam().framesToEnd);
}

INSTANTIATE_TEST_SUITE_P(Quits, SavingNotice, ::testing::ValuesIn(kQuits), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

}  // namespace
}  // namespace qv::test
