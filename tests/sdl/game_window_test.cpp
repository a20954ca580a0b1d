// The size the game's window opens at, for displays of every size.
#include "sdl/game_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

struct FitCase {
    std::optional<Size> requested;
    Size usable;
    Size expected;
};

TEST(FitWindowSize, KeepsWhatFitsAndShrinksTheRestToItsShape) {
    const std::vector<FitCase> cases{
        {std::nullopt, {1904, 1016}, {1352, 1014}},  // the largest 4:3 size, to a whole multiple of 4 x 3
        {std::nullopt, {1264, 736}, {980, 735}},
        {std::nullopt, {800, 1200}, {800, 600}},
        {Size{1152, 720}, {1904, 1016}, {1152, 720}},    // fits: kept as asked
        {Size{1904, 1016}, {1904, 1016}, {1904, 1016}},  // exactly the room there is
        {Size{1920, 1080}, {1264, 736}, {1264, 711}},    // too wide: the same shape, as wide as there is room
        {Size{1000, 2000}, {1264, 736}, {368, 736}},     // too tall
        {Size{1300, 700}, {1264, 736}, {1264, 680}},     // only one side too large still keeps the shape
        {std::nullopt, {2, 2}, {4, 3}},                  // nothing smaller than one 4 x 3 step
    };
    for (const FitCase& c : cases) {
        const Size s = sdl::fitWindowSize(c.requested, c.usable);
        SCOPED_TRACE(testing::Message() << (c.requested ? c.requested->w : 0) << "x"
                                        << (c.requested ? c.requested->h : 0) << " in " << c.usable.w << "x"
                                        << c.usable.h);
        EXPECT_EQ(s.w, c.expected.w);
        EXPECT_EQ(s.h, c.expected.h);
    }
}

// A window that exactly fills the usable area would leave no room for its frame: the line says so, true to its
// figures, and names the size that opens instead.
TEST(FitWindowSize, TheLineOfAShrunkWindowCountsItsFrame) {
    const Size usable{1920, 1080};
    const Size opened = sdl::fitWindowSize(Size{1920, 1080}, {usable.w - sdl::kWindowFrame.w, usable.h - sdl::kWindowFrame.h});
    EXPECT_EQ(sdl::shrunkWindowNote({1920, 1080}, usable, opened),
              "quintavel: a 1920x1080 window with its frame and title bar (1936x1144) does not fit the display's usable "
              "1920x1080; opening 1806x1016");
}

}  // namespace
}  // namespace qv
