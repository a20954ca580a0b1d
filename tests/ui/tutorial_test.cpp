// The tutorial through clicks: a new game opens at page 1, each click turns a page and the last one ends it,
// the close control ends it from any page, and by night the page is dimmed.
#include <gtest/gtest.h>

#include <optional>

#include "art/catalog.h"
#include "art/painter.h"
#include "art/painters.h"
#include "art/sounds.h"
#include "support/harness.h"
#include "ui/tutorial.h"
#include "world/game.h"

namespace qv::test {
namespace {

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override { h.step(32); }
    std::optional<DrawCommand> screenImage(SpriteId sprite) {
        for (const DrawCommand& d : h.game().draws.commands())
            if (d.layer == Layer::Screen && d.kind == DrawKind::Image && d.sprite == sprite) return d;
        return std::nullopt;
    }
    // A click and the frame after it, which shows the page it turned to.
    void clickAndLook(Point p) {
        h.leftClickScreen(p);
        h.step();
    }
    Harness h{7};
};

TEST_F(TutorialTest, ANewGameOpensAtTheFirstPageWithItsCloseControl) {
    EXPECT_EQ(h.g().tutorial, 1);
    const auto page = screenImage(art::spr_tutorial);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->frame, 8);  // the desktop family's first page
    EXPECT_EQ(page->x, 500);
    EXPECT_EQ(page->y, 134);
    const auto close = screenImage(art::spr_smallclose);
    ASSERT_TRUE(close);
    EXPECT_EQ(close->x, 702);
    EXPECT_EQ(close->y, 93);
}

TEST_F(TutorialTest, EachClickTurnsAPageAndTheLastOneEndsIt) {
    for (int page = 1; page < kTutorialPages; ++page) {
        clickAndLook({400, 150});
        EXPECT_EQ(h.g().tutorial, page + 1);
        ASSERT_TRUE(screenImage(art::spr_tutorial));
        EXPECT_EQ(screenImage(art::spr_tutorial)->frame, page + 8);
        EXPECT_EQ(h.audio().last(), art::sd_click);
    }
    clickAndLook({400, 150});
    EXPECT_EQ(h.g().tutorial, 0);
    EXPECT_FALSE(screenImage(art::spr_tutorial));
    EXPECT_FALSE(screenImage(art::spr_smallclose));
    clickAndLook({400, 150});  // nothing there any more
    EXPECT_EQ(h.g().tutorial, 0);
}

TEST_F(TutorialTest, ClicksBesideThePageLeaveIt) {
    for (const Point p : {Point{270, 134}, Point{500, 200}, Point{730, 150}}) {
        clickAndLook(p);
        EXPECT_EQ(h.g().tutorial, 1);
    }
}

TEST_F(TutorialTest, TheCloseControlEndsItFromAnyPage) {
    clickAndLook({400, 150});
    clickAndLook({400, 150});
    ASSERT_EQ(h.g().tutorial, 3);
    clickAndLook(kTutorialClose.centre);
    EXPECT_EQ(h.g().tutorial, 0);
    EXPECT_FALSE(screenImage(art::spr_smallclose));
}

TEST_F(TutorialTest, AtNightThePageIsDimmed) {
    EXPECT_FALSE(screenImage(art::spr_overlayblack_02));
    h.g().daytime = 1;
    h.step();
    const auto shade = screenImage(art::spr_overlayblack_02);
    ASSERT_TRUE(shade);
    EXPECT_EQ(shade->x, 500);
    EXPECT_EQ(shade->y, 134);
    EXPECT_DOUBLE_EQ(shade->alpha, 0.5);
}

// A page whose lines are too long is written smaller; every page stays within a little of the full size.
TEST(TutorialPages, EveryPageIsWrittenAtNearlyTheFullSize) {
    for (int frame = 0; frame < 2 * kTutorialPages; ++frame) EXPECT_GE(art::tutorialTextSize(frame), 14.5) << frame;
}

// No page's words reach under its close control, which stands over the page's top right corner (at
// 1024 x 768 the "!" of the first title once did): the page's lettering alone shows nothing there.
TEST(TutorialPages, NoWordLiesUnderTheCloseControl) {
    const ScreenRect page = imageArea(art::sprites(), art::spr_tutorial, {500, 134});
    const ScreenRect close = imageArea(art::sprites(), art::spr_smallclose, kTutorialClose.centre);
    for (int frame = 0; frame < 2 * kTutorialPages; ++frame) {
        const art::Bitmap words = art::paintFrame(art::spr_tutorial_lettering, frame);
        int under = 0;
        for (int y = static_cast<int>(close.top - page.top); y < static_cast<int>(close.bottom - page.top); ++y)
            for (int x = static_cast<int>(close.left - page.left); x < static_cast<int>(close.right - page.left); ++x)
                if (y >= 0 && y < words.height && x < words.width)
                    under += words.rgba[(static_cast<std::size_t>(y) * words.width + x) * 4 + 3] > 0;
        EXPECT_EQ(under, 0) << "page frame " << frame;
    }
}

}  // namespace
}  // namespace qv::test
