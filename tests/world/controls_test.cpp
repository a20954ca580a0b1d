/*
 * Checks the small helpers behind the controls: a panel sliding to its target, a button release
 * inside a shape, a blinking phase and the test whether a map tool is on. The slide and release
 * cases sit in tables run by a loop, with the case name printed on failure. The release cases go
 * through pointerEvent, which builds an Input holding the wanted event in its current step.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/input.h"
#include "world/controls.h"

namespace qv::test {
namespace {

struct SlideCase {
    const char* name;
    double from, target, speed;
    int steps;
    double expected;
};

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
        // Each result feeds the next call, so 46 steps of 10 cover exactly the 460 from 1100 to
        // 640. From 645 a full step would end at 635, so the slide has to stop at the target.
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
    if (kind == InputEvent::Kind::Release) {
        e.kind = InputEvent::Kind::Press;
        in.queue(e);
    }
    // The pointer position and the press before a release are taken in this step, so the step
    // under test holds only the event queued last.
    in.beginStep();
    e.kind = kind;
    in.queue(e);
    in.beginStep();
    return in;
}

TEST(ReleasedInTest, ActsOnAReleaseOfItsButtonInsideOnly) {
    constexpr Circle kButton{{978, 120}, 50};
    // Two corners, not a corner and a size: (722, 195) is still inside and (500, 195.1) is already
    // out.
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
    // A fresh Globals per round has one set flag, so a flag that noMapToolOn ignored could not
    // hide behind another.
    for (double Globals::*flag : {&Globals::roadbuild, &Globals::newstation, &Globals::newlamp, &Globals::demolish,
                                  &Globals::repair}) {
        Globals one;
        one.*flag = 1;
        EXPECT_FALSE(noMapToolOn(one));
    }
}

}  // namespace
}  // namespace qv::test
