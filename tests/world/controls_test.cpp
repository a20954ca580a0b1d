/*
 * Checks the shared helpers behind on-screen controls: sliding a panel, testing a button release,
 * blinking, asking whether a map tool is on, and dimming a panel at night. The tests share no
 * fixture, so each one starts from values of its own. Two builders do the longer setup: one feeds
 * queued events through Input over two steps, the other draws a small panel into a DrawList and
 * returns its commands. Expected results are exact numbers, positions and command counts.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "art/catalog.h"
#include "platform/input.h"
#include "world/controls.h"

namespace qv::test {
namespace {

// One slide: slideToward is applied steps times, each call taking the last result as its start.
struct SlideCase {
    const char* name;
    double from, target, speed;
    int steps;
    double expected;
};

// The distance over the speed gives the steps to arrive: 1100 to 640 is 460, so 46 steps at 10,
// and 530 to 990 takes 23 at 20. From 645 a full step of 10 would overshoot to 635, so the last
// step must stop at 640 exactly.
TEST(SlideTowardTest, ReachesItsTargetAndStaysThere) {
    const std::array<SlideCase, 6> cases{{
        {"panel rises", 1100, 640, 10, 46, 640},
        {"and stays", 1100, 640, 10, 200, 640},
        {"part way", 1100, 640, 10, 10, 1000},
        {"panel falls by 20", 530, 990, 20, 23, 990},
        {"off the step grid", 645, 640, 10, 1, 640},
        {"at the target", 950, 950, 10, 5, 950},
    }};
    for (const SlideCase& c : cases) {
        double y = c.from;
        for (int k = 0; k < c.steps; ++k) y = slideToward(y, c.target, c.speed);
        EXPECT_EQ(y, c.expected) << c.name;
    }
}

// The first pointer at a screen point (the window is the screen layer's size), then one button event.
Input pointerEvent(Point at, InputEvent::Kind kind, Button b) {
    Input in;
    in.setWindowSize(kScreenWidth, kScreenHeight);
    InputEvent e;
    e.raw = at;
    in.queue(e);
    e.button = b;
    // A release needs the button down first. The press goes into the earlier step, so the step the
    // caller sees holds the release and not the press.
    if (kind == InputEvent::Kind::Release) {
        e.kind = InputEvent::Kind::Press;
        in.queue(e);
    }
    in.beginStep();
    e.kind = kind;
    in.queue(e);
    in.beginStep();
    return in;
}

TEST(ReleasedInTest, ActsOnAReleaseOfItsButtonInsideOnly) {
    // Both edges count as inside: the circle's rim lies at 978 - 50 = 928, and the rectangle takes
    // in 277 to 722 across and 71 to 195 down.
    constexpr Circle kButton{{978, 120}, 50};
    constexpr ScreenRect kPage{277, 71, 722, 195};
    struct Case {
        const char* name;
        Point at;
        InputEvent::Kind kind;
        Button button;
        bool inCircle, inRect;
    };
    const std::array<Case, 7> cases{{
        {"circle rim", {928, 120}, InputEvent::Kind::Release, Button::Left, true, false},
        {"just outside the rim", {927.9, 120}, InputEvent::Kind::Release, Button::Left, false, false},
        {"rectangle corners", {277, 71}, InputEvent::Kind::Release, Button::Left, false, true},
        {"far corner", {722, 195}, InputEvent::Kind::Release, Button::Left, false, true},
        {"past the bottom edge", {500, 195.1}, InputEvent::Kind::Release, Button::Left, false, false},
        {"a press is no release", {978, 120}, InputEvent::Kind::Press, Button::Left, false, false},
        {"the other button", {978, 120}, InputEvent::Kind::Release, Button::Right, false, false},
    }};
    for (const Case& c : cases) {
        const Input in = pointerEvent(c.at, c.kind, c.button);
        EXPECT_EQ(releasedIn(in, kButton), c.inCircle) << c.name;
        EXPECT_EQ(releasedIn(in, kPage), c.inRect) << c.name;
    }
    const Input right = pointerEvent({500, 100}, InputEvent::Kind::Release, Button::Right);
    EXPECT_TRUE(releasedIn(right, kPage, Button::Right)) << "a control of the right button";
}

class Blinker : public Instance {
public:
    const char* className() const override { return "Blinker"; }
};

// The phase belongs to the caller and is flipped by reference, 0 to 1 and back to 0, while the
// timer is re-armed on the instance.
TEST(BlinkTest, FlipsThePhaseAndArmsItsOwnTimerForTheNextFlip) {
    Blinker b;
    double phase = 0;
    blink(b, 6, phase);
    EXPECT_EQ(phase, 1);
    EXPECT_EQ(b.timer(6), kBlinkSteps);
    EXPECT_EQ(b.timer(0), -1) << "no other timer is touched";
    blink(b, 6, phase);
    EXPECT_EQ(phase, 0);
}

// Only the five map tools hold a panel shut; the settings bar does not.
TEST(NoMapToolOnTest, AnyOneToolFlagIsEnough) {
    Globals g;
    g.settings = 1;
    EXPECT_TRUE(noMapToolOn(g));
    for (double Globals::*flag : {&Globals::roadbuild, &Globals::newstation, &Globals::newlamp, &Globals::demolish,
                                  &Globals::repair}) {
        // Fresh globals for each flag, so a flag that is ignored cannot pass because of one set
        // before it.
        Globals one;
        one.*flag = 1;
        EXPECT_FALSE(noMapToolOn(one));
    }
}

// A panel as panels draw: a lettered card, a button whose locked face covers it, a figure, the shade.
std::vector<DrawCommand> panelAt(double daytime, bool recording = true) {
    Globals g;
    g.daytime = daytime;
    DrawList out;
    // Drawn before the mark, so it stands for the world outside the panel and must get no
    // lettering again.
    out.image(Layer::World, {.sprite = art::spr_coin});
    out.setRecording(recording);
    // The mark has to come before the panel's first draw and dimAtNight after its last, since the
    // commands between them are what is gone through again.
    const std::size_t panel = out.mark();
    out.image(Layer::Screen, {.sprite = art::spr_gas_station_menu_01, .x = 512, .y = 640, .depth = -5});
    out.image(Layer::Screen, {.sprite = art::spr_buybutton_01, .frame = 0, .x = 170, .y = 730, .depth = -5});
    out.image(Layer::Screen, {.sprite = art::spr_buybutton_01, .frame = 5, .x = 170, .y = 730, .depth = -5});
    out.image(Layer::Screen, {.sprite = art::spr_top_lock_01, .x = 300, .y = 700, .depth = -5});
    out.text(Layer::Screen, {.text = "10", .x = 170, .y = 648, .colour = {229, 221, 213}, .depth = 0});
    dimAtNight(g, out, panel, art::spr_gas_station_menu_night, {512, 640}, kNightDim, -5);
    return out.commands();
}

TEST(DimAtNightTest, ThePanelsLetteringIsDrawnAgainAboveTheShadeByNightOnly) {
    const std::vector<DrawCommand> day = panelAt(0);
    ASSERT_EQ(day.size(), 6u) << "by day no shade and nothing again";
    const std::vector<DrawCommand> night = panelAt(1);
    // The six commands of the day, then the shade at index 6, two letterings and the figure: 6 + 1
    // + 3 = 10.
    ASSERT_EQ(night.size(), 10u);
    EXPECT_EQ(night[6].sprite, art::spr_gas_station_menu_night);
    EXPECT_EQ(night[6].alpha, kNightDim);
    // The card's and the locked face's words, not the covered button's, not the lock, not the world; the figure
    // comes up to the shade's depth, the order kept.
    EXPECT_EQ(night[7].sprite, art::spr_gas_station_menu_01_lettering);
    EXPECT_EQ(night[8].sprite, art::spr_buybutton_01_lettering);
    EXPECT_EQ(night[8].frame, 5);
    EXPECT_EQ(night[8].depth, -5);
    EXPECT_EQ(night[9].kind, DrawKind::Text);
    EXPECT_EQ(night[9].text, "10");
    EXPECT_EQ(night[9].depth, -5);
    EXPECT_EQ(night[9].colour, (Colour{229, 221, 213}));
}

TEST(DimAtNightTest, AListThatIsNotRecordingGetsNothingAgain) {
    // The one command is the coin, recorded before recording was switched off.
    EXPECT_EQ(panelAt(1, false).size(), 1u) << "the stale frame stays as it was";
}

}  // namespace
}  // namespace qv::test
