#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "roads/camera.h"
#include "support/harness.h"
#include "world/game.h"

namespace qv::test {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.step();
        camera = h.game().room.first<Camera>();
        ASSERT_NE(camera, nullptr);
    }
    View& view() { return h.game().view; }
    // Press at one screen point, move to another in the next step, release in the step after.
    void flick(Point from, Point to) {
        h.pointerAtScreen(from);
        h.press(Button::Left);
        h.pointerAtScreen(to);
        h.step();
        h.release(Button::Left);
    }

    Harness h{7};
    Camera* camera = nullptr;
};

TEST(ClampViewToWorld, TestsTheLeftEdgeBeforeTheRight) {
    View wide{-50, 10, kWorldWidth + 100, 768};
    clampViewToWorld(wide);
    EXPECT_DOUBLE_EQ(wide.x, -100);
    View inside{-5, kWorldHeight, 1024, 768};
    clampViewToWorld(inside);
    EXPECT_DOUBLE_EQ(inside.x, 0);
    EXPECT_DOUBLE_EQ(inside.y, kWorldHeight - 768);
}

TEST_F(CameraTest, DownwardFlickCoastsUpLeftAndStopsAtTheEdge) {
    view().x = 30;
    view().y = 500;
    flick({500, 300}, {500, 340});  // dy 40: momentum 20, view y 460
    EXPECT_EQ(camera->scrolldir, 0);
    EXPECT_EQ(h.g().scrolling, 1);
    h.step(5);
    // The first coasting step takes x to 10 and y to 441; the next one meets the left edge.
    EXPECT_EQ(camera->momentum, 0);
    EXPECT_DOUBLE_EQ(view().x, 0);
    EXPECT_DOUBLE_EQ(view().y, 441);
}

TEST_F(CameraTest, HorizontalFlickGivesNoMomentum) {
    const double x0 = view().x, y0 = view().y;
    flick({500, 300}, {560, 300});
    h.step(5);
    EXPECT_EQ(camera->momentum, 0);
    EXPECT_EQ(h.g().scrolling, 0);
    EXPECT_DOUBLE_EQ(view().x, x0 - 60);
    EXPECT_DOUBLE_EQ(view().y, y0);
}

TEST_F(CameraTest, WheelZoomStopsAtItsBounds) {
    h.pointerAtScreen({512, 384});
    for (int k = 0; k < 10; ++k) h.wheel(false);
    EXPECT_NEAR(view().w, 1024 * std::pow(1.2, 8), 1e-6);
    for (int k = 0; k < 20; ++k) h.wheel(true);
    EXPECT_GE(view().w, 800);
    EXPECT_LT(view().w, 1000);
    EXPECT_DOUBLE_EQ(camera->initial_w, 1024);
    EXPECT_DOUBLE_EQ(camera->view_scale, 1);
}

TEST_F(CameraTest, OneWheelUpFromTheStartIsTheNarrowestView) {
    h.pointerAtScreen({512, 384});  // over the map, clear of the top bar
    h.wheel(true);
    EXPECT_DOUBLE_EQ(view().w, 819.2);
    h.wheel(true);
    EXPECT_DOUBLE_EQ(view().w, 819.2);
}

TEST_F(CameraTest, WheelKeepsThePointUnderThePointer) {
    h.pointerAtScreen({300, 200});
    h.step();
    const Point before = h.game().input.world(0, view());
    h.wheel(false);
    const Point afterOut = h.game().input.world(0, view());
    EXPECT_NEAR(afterOut.x, before.x, 1e-9);
    EXPECT_NEAR(afterOut.y, before.y, 1e-9);
    h.wheel(true);
    const Point afterIn = h.game().input.world(0, view());
    EXPECT_NEAR(afterIn.x, before.x, 1e-9);
    EXPECT_NEAR(afterIn.y, before.y, 1e-9);
}

// A camera created with a view twice the screen size: the pinch works within it.
TEST_F(CameraTest, PinchStaysBetweenTheStartViewAndTheScreenSize) {
    view() = {2000, 1000, 2048, 1536};
    camera->initial_w = 2048;
    camera->initial_h = 1536;
    const auto pinchTo = [&](double secondX) {
        h.pointerAtScreen({secondX, 384}, 1);
        h.step();
        EXPECT_TRUE(std::isfinite(view().w) && std::isfinite(view().x));
        EXPECT_LE(view().w, 2048);
        EXPECT_GE(view().w, 1024);
        EXPECT_GE(view().h, 768);
    };
    h.pointerAtScreen({312, 384}, 0);
    h.pointerAtScreen({712, 384}, 1);
    h.press(Button::Left, 0);
    h.press(Button::Left, 1);
    pinchTo(512);  // fingers closer: no wider than at the start
    EXPECT_DOUBLE_EQ(view().w, 2048);
    pinchTo(1112);  // twice the distance: half the size
    EXPECT_DOUBLE_EQ(view().w, 1024);
    EXPECT_DOUBLE_EQ(view().h, 768);
    pinchTo(2500);
    EXPECT_DOUBLE_EQ(view().w, 1024);
    pinchTo(312);  // both fingers on one spot
    h.release(Button::Left, 1);
    h.press(Button::Left, 1);  // a pinch that begins with no distance
    pinchTo(900);
}

// Fingers that land on one spot start a pinch with no distance; the next pinch must still zoom.
TEST_F(CameraTest, PinchThatBeganWithTheFingersTogetherLeavesTheNextOneWorking) {
    view() = {2000, 1000, 2048, 1536};
    camera->initial_w = 2048;
    camera->initial_h = 1536;
    const auto pinch = [&](double startX, double endX) {
        h.pointerAtScreen({312, 384}, 0);
        h.pointerAtScreen({startX, 384}, 1);
        h.press(Button::Left, 0);
        h.press(Button::Left, 1);
        h.pointerAtScreen({endX, 384}, 1);
        h.step();
        h.release(Button::Left, 1);
        h.release(Button::Left, 0);
    };
    pinch(312, 712);
    EXPECT_DOUBLE_EQ(view().w, 1024);
    EXPECT_GT(camera->view_scale, 0);
    pinch(712, 512);  // fingers closer: the view grows again
    EXPECT_GT(view().w, 1024);
    EXPECT_LE(view().w, 2048);
}

// A press and its release in one step (a quick click, a tap) are one click: no drag is left waiting for a
// release that already passed, so the next ordinary click does not scroll the view by the way between them.
TEST_F(CameraTest, QuickClickLeavesNoDragBehind) {
    h.run("step 40\n"
          "pointer 0 screen 300 300\n"
          "press 0 left\n"
          "release 0 left\n"
          "step 5\n");
    EXPECT_EQ(camera->scroll, 0);
    EXPECT_EQ(camera->prevx, 0);
    h.run("pointer 0 screen 400 350\n"
          "press 0 left\n"
          "step 1\n"
          "release 0 left\n"
          "step 30\n");
    EXPECT_DOUBLE_EQ(view().x, kHomeView.x);
    EXPECT_DOUBLE_EQ(view().y, kHomeView.y);
    EXPECT_EQ(h.g().scrolling, 0);
    EXPECT_EQ(camera->scroll, 0);
}

// The mirror case: a drag's release and a new press in one step. The drag goes on from where the new press
// is, without the way between the two.
TEST_F(CameraTest, ReleaseAndPressInOneStepStartTheNextDragWhereItIs) {
    const double y0 = view().y;
    h.pointerAtScreen({500, 300});
    h.press(Button::Left);
    h.run("release 0 left\n"
          "pointer 0 screen 500 500\n"
          "press 0 left\n"
          "step 1\n");
    EXPECT_EQ(camera->scroll, 1);
    EXPECT_DOUBLE_EQ(view().y, y0);
    h.pointerAtScreen({500, 480});
    h.step();
    EXPECT_DOUBLE_EQ(view().y, y0 + 20);
    h.release(Button::Left);
    EXPECT_EQ(camera->scroll, 0);
}

// Pointers far off in any direction, or no number at all, leave every value of the view and the camera finite:
// drags, coasts, the wheel and a pinch with one finger at the far end of the number range.
TEST_F(CameraTest, PointersFarOffLeaveTheViewFinite) {
    const auto finite = [&] {
        const View& v = view();
        for (const double value : {v.x, v.y, v.w, v.h, camera->prevx, camera->prevy, camera->momentum,
                                   camera->initial_x, camera->initial_y, camera->initial_zoom, camera->view_scale})
            if (!std::isfinite(value)) return false;
        return v.w >= kScreenWidth && v.h >= kScreenHeight;
    };
    const auto moveTo = [&](int pointer, Point raw) {
        InputEvent e;
        e.pointer = pointer;
        e.raw = raw;
        h.game().input.queue(e);
    };
    const double far = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Point> places{{0, 1e308}, {-far, far}, {inf, -inf}, {nan, nan}, {1e308, 0}, {-inf, 300}};
    for (const Point p : places) {
        h.pointerAtScreen({500, 300});
        h.press(Button::Left);
        moveTo(0, p);
        h.step();
        h.release(Button::Left);
        h.step(3);
        h.wheel(false);
        EXPECT_TRUE(finite()) << "a drag to " << p.x << ", " << p.y;
    }
    view() = {2000, 1000, 2048, 1536};
    camera->initial_w = 2048;
    camera->initial_h = 1536;
    for (const Point p : places) {
        h.pointerAtScreen({312, 384}, 0);
        moveTo(1, p);
        h.press(Button::Left, 0);
        h.press(Button::Left, 1);
        h.pointerAtScreen({712, 384}, 1);
        h.step();
        moveTo(1, p);
        h.step();
        EXPECT_TRUE(finite()) << "a pinch to " << p.x << ", " << p.y;
        EXPECT_LE(view().w, 2048);
        h.release(Button::Left, 1);
        h.release(Button::Left, 0);
    }
}

TEST_F(CameraTest, HeldPointerInTheDeadCornerDoesNotDrag) {
    const double y0 = view().y;
    h.pointerAtScreen({954, 700});
    h.press(Button::Left);
    h.pointerAtScreen({954, 650});
    h.step();
    EXPECT_DOUBLE_EQ(view().y, y0);
    EXPECT_DOUBLE_EQ(camera->prevy, 700);
    h.pointerAtScreen({954, 450});
    h.step();
    EXPECT_DOUBLE_EQ(view().y, y0 + 250);  // the whole movement, made inside the corner too
}

TEST_F(CameraTest, EdgeScrollingFollowsThePointerWhenEnabled) {
    const double x0 = view().x;
    h.pointerAtScreen({1020, 384});
    h.step();
    EXPECT_DOUBLE_EQ(view().x, x0);  // off on this system
    camera->edgeScrolling = true;
    h.step();
    EXPECT_DOUBLE_EQ(view().x, x0 + h.g().mousescrollspeed);
    EXPECT_EQ(h.g().mousescrollspeed, 20);
}

}  // namespace
}  // namespace qv::test
