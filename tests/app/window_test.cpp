// The real program in a real window under Xvfb: it runs, ends by itself and leaves a frame that shows something.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/harness.h"

namespace qv {
namespace {

bool hasXvfbRun() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

// Counts the pixels that differ from the first one.
long differingPixels(SDL_Surface* image) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!rgba) return 0;
    long differing = 0;
    const auto* first = static_cast<const Uint32*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) differing += row[x] != *first;
    }
    SDL_FreeSurface(rgba);
    return differing;
}

TEST(Window, RunsUnderXvfbAndLeavesAVisibleLastFrame) {
    if (!hasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed; install xvfb to run the windowed program";
    const test::TempDir dir;
    const auto shot = dir.path() / "last.png";
    const auto record = dir.path() / "input.txt";
    // The GL driver the window loads leaks from modules it unloads again, which LeakSanitizer cannot name or
    // suppress; the game's own memory is checked by every other test of a sanitized build.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s \"-screen 0 1280x800x24\" " +
                                std::string(QV_BINARY) +
                                " --quit-after 120 --shot-at-quit " + shot.string() + " --record " +
                                record.string() + " --save-dir " + dir.path().string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    SDL_Surface* image = IMG_Load(shot.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_GT(image->w, 0);
    EXPECT_GT(differingPixels(image), image->w * image->h / 100) << "the last frame is blank";
    SDL_FreeSurface(image);

    // Nothing was pressed, so the recording is the 120 steps and at most where the pointer sat.
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    const ParsedScript script = parseScript(text.str());
    EXPECT_TRUE(script.errors.empty());
    int steps = 0;
    for (const ScriptCommand& c : script.commands) steps += c.kind == ScriptCommand::Kind::Step ? c.count : 0;
    EXPECT_EQ(steps, 120);
}

}  // namespace
}  // namespace qv
