// The size the game's window opens at, for displays of every size, and F11's borderless fullscreen.
#include "sdl/game_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdl/event_translator.h"
#include "sdl/sdl_backend.h"
#include "sdl/scoped_env.h"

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

// F11 pressed in the window, as its translator hands the key over, fills the window's display without a frame;
// pressed again, the window has its own size back (SDL alone would leave it at the display's). SDL's offscreen
// display stands in for a screen, its software renderer for a card.
TEST(GameWindow, F11TogglesBorderlessFullscreenAndBack) {
    const test::ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    const test::ScopedEnv renderer("SDL_RENDER_DRIVER", "software");
    const sdl::SdlSystem system;
    ASSERT_TRUE(system.ready());
    std::optional<sdl::GameWindow> window = sdl::GameWindow::open("Quintavel", Size{640, 480});
    ASSERT_TRUE(window);
    sdl::EventTranslator translator(640, 480);
    const auto press = [&](SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        std::vector<InputEvent> out;
        translator.translate(e, out);
        bool taken = false;
        for (const InputEvent& in : out) taken = window->takeKey(in) || taken;
        return taken;
    };
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);

    EXPECT_FALSE(press(SDLK_F10)) << "only F11 is the window's";
    EXPECT_FALSE(window->fullscreen());
    EXPECT_TRUE(press(SDLK_F11));
    EXPECT_TRUE(window->fullscreen());
    EXPECT_EQ(window->size().w, display.w);
    EXPECT_EQ(window->size().h, display.h);
    EXPECT_TRUE(press(SDLK_F11));
    EXPECT_FALSE(window->fullscreen());
    EXPECT_EQ(window->size().w, 640);
    EXPECT_EQ(window->size().h, 480);
}

}  // namespace
}  // namespace qv
