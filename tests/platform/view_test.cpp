// The game's 4:3 area of a window and the pointer mappings through it, as arithmetic both ways.
#include "platform/view.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"

namespace qv {
namespace {

struct AreaCase {
    double windowW, windowH;
    GameArea expected;
};

TEST(GameArea, IsTheLargestCentredFourByThreePartOfTheWindow) {
    const std::vector<AreaCase> cases{
        {1024, 768, {0, 0, 1024, 768}},     // the screen layer's own shape: the whole window
        {1000, 750, {0, 0, 1000, 750}},
        {1152, 720, {96, 0, 960, 720}},     // wide: bars left and right
        {1920, 1080, {240, 0, 1440, 1080}},
        {800, 1000, {0, 200, 800, 600}},    // tall: bars above and below
        {1001, 750, {0.5, 0, 1000, 750}},   // an odd pixel is shared by both bars
        {1, 1, {0, 0.125, 1, 0.75}},
    };
    for (const AreaCase& c : cases) {
        const GameArea a = gameAreaOf(c.windowW, c.windowH);
        SCOPED_TRACE(testing::Message() << c.windowW << " x " << c.windowH);
        EXPECT_DOUBLE_EQ(a.x, c.expected.x);
        EXPECT_DOUBLE_EQ(a.y, c.expected.y);
        EXPECT_DOUBLE_EQ(a.w, c.expected.w);
        EXPECT_DOUBLE_EQ(a.h, c.expected.h);
        EXPECT_NEAR(a.w * 3, a.h * 4, 1e-9) << "round things stay round";
    }
}

TEST(GameArea, PointsOnABarActAtTheAreasNearestEdge) {
    const GameArea a = gameAreaOf(1920, 1080);
    EXPECT_DOUBLE_EQ(a.nearest({10, 500}).x, 240);
    EXPECT_DOUBLE_EQ(a.nearest({1900, 500}).x, 1680);
    EXPECT_DOUBLE_EQ(a.nearest({1900, 2000}).y, 1080);
    EXPECT_DOUBLE_EQ(a.nearest({1000, -5}).y, 0);
    const Point inside{700, 300};
    EXPECT_DOUBLE_EQ(a.nearest(inside).x, inside.x);
    EXPECT_DOUBLE_EQ(a.nearest(inside).y, inside.y);
    // The bar's point maps to the screen layer's edge.
    EXPECT_DOUBLE_EQ(windowToScreen(a, a.nearest({10, 540})).x, 0);
    EXPECT_DOUBLE_EQ(windowToScreen(a, a.nearest({1919, 540})).x, kScreenWidth);
}

// Window point -> screen unit or world point -> window point, in windows of every shape; and the screen layer's
// corners land on the area's corners.
TEST(GameArea, MappingsGoBothWays) {
    const View view{2924, 1561, 1228.8, 921.6};
    for (const auto& [w, h] : std::vector<std::pair<double, double>>{{1024, 768}, {1152, 720}, {1920, 1080}, {600, 900}}) {
        const GameArea a = gameAreaOf(w, h);
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        for (const Point raw : {Point{a.x, a.y}, Point{a.x + a.w, a.y + a.h}, Point{a.x + 123.25, a.y + 77.5}}) {
            const Point screen = windowToScreen(a, raw);
            EXPECT_NEAR(screenToWindow(a, screen).x, raw.x, 1e-9);
            EXPECT_NEAR(screenToWindow(a, screen).y, raw.y, 1e-9);
            const Point world = windowToWorld(view, a, raw);
            EXPECT_NEAR(worldToWindow(view, a, world).x, raw.x, 1e-9);
            EXPECT_NEAR(worldToWindow(view, a, world).y, raw.y, 1e-9);
            // Screen units and the world agree on where the point is within the area.
            EXPECT_NEAR((world.x - view.x) / view.w, screen.x / kScreenWidth, 1e-12);
            EXPECT_NEAR((world.y - view.y) / view.h, screen.y / kScreenHeight, 1e-12);
        }
        EXPECT_NEAR(windowToScreen(a, {a.x + a.w, a.y + a.h}).x, kScreenWidth, 1e-9);
        EXPECT_NEAR(windowToScreen(a, {a.x + a.w, a.y + a.h}).y, kScreenHeight, 1e-9);
        // Horizontal and vertical units are the same size on screen.
        EXPECT_NEAR(a.w / kScreenWidth, a.h / kScreenHeight, 1e-12);
    }
}

// The game's pointer reads go through the same area; a world point beyond the window stays reachable.
TEST(GameArea, InputMapsPointersThroughTheWindowsArea) {
    Input in;
    in.setWindowSize(1152, 720);
    InputEvent move;
    move.raw = {96 + 480, 360};
    in.queue(move);
    in.beginStep();
    EXPECT_DOUBLE_EQ(in.guiX(0), 512);
    EXPECT_DOUBLE_EQ(in.guiY(0), 384);
    const View view{1000, 500, 1024, 768};
    EXPECT_DOUBLE_EQ(in.world(0, view).x, 1512);
    EXPECT_DOUBLE_EQ(in.world(0, view).y, 884);

    const Point farCell{6000, 3000};
    move.raw = worldToWindow(view, in.area(), farCell);
    in.queue(move);
    in.beginStep();
    EXPECT_NEAR(in.world(0, view).x, farCell.x, 1e-9);
    EXPECT_NEAR(in.world(0, view).y, farCell.y, 1e-9);
}

}  // namespace
}  // namespace qv
