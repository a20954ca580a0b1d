// The real program in a real window under Xvfb: it runs, ends by itself and leaves a frame that shows something.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "persistence/save_set.h"
#include "platform/ini.h"
#include "sdl/sdl_handles.h"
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

// Xvfb has no graphics card, so the window draws with SDL's software renderer; OpenGL (there drawn by Mesa's
// software GL) is what a player with a card gets, and SDL_RENDER_DRIVER lets anyone choose it.
TEST(Window, RunsUnderXvfbAndLeavesAVisibleLastFrame) {
    if (!hasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed; install xvfb to run the windowed program";
    for (const std::string renderer : {"", "SDL_RENDER_DRIVER=opengl"}) {
        SCOPED_TRACE(renderer);
        const test::TempDir dir;
        const auto shot = dir.path() / "last.png";
        const auto record = dir.path() / "input.txt";
        // The GL driver the window loads leaks from modules it unloads again, which LeakSanitizer cannot name or
        // suppress; the game's own memory is checked by every other test of a sanitized build.
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + renderer +
                                    " xvfb-run -a -s \"-screen 0 1280x800x24\" " + std::string(QV_BINARY) +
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
}

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the windowed program; its stderr lands in `err`. `timeout` keeps a program that never ends from
// holding the test for ever.
int runWindowed(const std::string& environment, const std::string& args, const std::filesystem::path& err) {
    const std::string command = environment + " timeout 60 " + std::string(QV_BINARY) + " " + args + " > /dev/null 2> " +
                                err.string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Window, WithoutADisplayTheProgramSaysSoAndFails) {
    const test::TempDir dir;
    const auto err = dir.path() / "err.txt";
    for (const std::string display : {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                                      "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:97531"}) {
        const int code = runWindowed(display, "--quit-after 600 --save-dir " + dir.path().string(), err);
        EXPECT_NE(code, 0) << display;
        EXPECT_NE(code, 124) << display << ": it ran until the timeout";
        EXPECT_NE(textOf(err).find("no display"), std::string::npos) << display << ": " << textOf(err);
    }
}

// Closing the window saves the game as Backspace does. The system's termination request reaches SDL as the same
// quit event the window's close button sends.
TEST(Window, ClosingTheWindowSavesTheGame) {
    if (!hasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed; install xvfb to run the windowed program";
    const test::TempDir dir;
    const std::string game = std::string(QV_BINARY) + " --autosave-steps 1000000 --save-dir " + dir.path().string();
    // The close comes once the first autosave is on disk, however long a sanitized build takes to start.
    const std::string saved = (dir.path() / "Save.ini").string();
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s \"-screen 0 1280x800x24\" sh -c '" + game +
                                " & game=$!; for n in $(seq 600); do [ -f " + saved +
                                " ] && break; sleep 0.1; done; sleep 0.5; kill -TERM $game; wait $game' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string text = textOf(saved);
    EXPECT_NE(text.find("savecounter=2"), std::string::npos)
        << "the autosave at step 60 wrote save 1, closing the window save 2:\n" << text;
}

struct Picture {
    sdl::SurfacePtr image;
    bool blackColumn(int x) const {
        for (int y = 0; y < image->h; ++y) {
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(static_cast<const Uint32*>(image->pixels)[y * image->pitch / 4 + x], image->format, &r, &g, &b);
            if (r || g || b) return false;
        }
        return true;
    }
};

Picture loadPicture(const std::filesystem::path& file) {
    sdl::SurfacePtr loaded{IMG_Load(file.string().c_str())};
    if (!loaded) return {};
    return {sdl::SurfacePtr{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)}};
}

// The window opens at the largest 4:3 size the display has room for; a size asked for that does not fit is
// made smaller (with a line on stderr), and the game stands in its 4:3 area between black bars.
TEST(Window, FitsTheDisplayAndDrawsTheGameInAFourByThreeArea) {
    if (!hasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed; install xvfb to run the windowed program";
    const test::TempDir dir;
    const auto err = dir.path() / "err.txt";
    const auto shot = dir.path() / "shot.png";
    const std::string common = " --quit-after 40 --shot-at-quit " + shot.string() + " --save-dir " + dir.path().string();
    const std::string display = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s \"-screen 0 1280x800x24\"";

    ASSERT_EQ(runWindowed(display, common, err), 0) << textOf(err);
    Picture fitted = loadPicture(shot);
    ASSERT_TRUE(fitted.image);
    EXPECT_EQ(fitted.image->w * 3, fitted.image->h * 4);
    EXPECT_LE(fitted.image->w, 1280);
    EXPECT_LE(fitted.image->h, 800);
    EXPECT_GT(fitted.image->h, 600) << "the largest 4:3 size, not a small one";
    EXPECT_FALSE(fitted.blackColumn(0));

    ASSERT_EQ(runWindowed(display, "--window 1920x1080" + common, err), 0) << textOf(err);
    EXPECT_NE(textOf(err).find("does not fit"), std::string::npos) << textOf(err);
    Picture wide = loadPicture(shot);
    ASSERT_TRUE(wide.image);
    EXPECT_LE(wide.image->w, 1280);
    EXPECT_LE(wide.image->h, 800);
    EXPECT_NEAR(static_cast<double>(wide.image->w) / wide.image->h, 16.0 / 9, 0.01) << "the shape asked for";
    const int bar = (wide.image->w - wide.image->h * 4 / 3) / 2;
    EXPECT_TRUE(wide.blackColumn(bar / 2));
    EXPECT_TRUE(wide.blackColumn(wide.image->w - 1 - bar / 2));
    EXPECT_FALSE(wide.blackColumn(bar + 4));
    EXPECT_FALSE(wide.blackColumn(wide.image->w / 2));
}

// The window's game takes its autosave interval from the command line: by step 75, seven steps make three
// saves (the first at step 60).
TEST(Window, AutosaveStepsSetTheStepsBetweenAutosaves) {
    if (!hasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed; install xvfb to run the windowed program";
    const test::TempDir dir;
    const auto err = dir.path() / "err.txt";
    const std::string display = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s \"-screen 0 1280x800x24\"";
    ASSERT_EQ(runWindowed(display, "--quit-after 75 --autosave-steps 7 --save-dir " + dir.path().string(), err), 0)
        << textOf(err);
    const std::optional<IniFile> save = IniFile::load(dir.path() / saveFileName(SaveFile::Save));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->readNumber("Save", kSaveCounterKey, 0), 3);
}

}  // namespace
}  // namespace qv
