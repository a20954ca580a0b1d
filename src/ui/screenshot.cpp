#include "ui/screenshot.h"

#include <iostream>
#include <string>

#include "world/game.h"

namespace qv {

namespace {
const char* const kFolder = "screenshots";
}  // namespace

std::filesystem::path screenshotName(long number) { return "screenshot_" + std::to_string(number) + ".png"; }

std::optional<long> nextFreeScreenshot(const std::filesystem::path& folder, long from) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::cerr << "quintavel: no screenshot: cannot make the folder " << folder.string() << ": " << ec.message()
                  << "\n";
        return std::nullopt;
    }
    for (long number = from;; ++number) {
        // A dangling link counts as taken: writing through it would land somewhere else.
        const std::filesystem::file_status found = std::filesystem::symlink_status(folder / screenshotName(number), ec);
        if (found.type() == std::filesystem::file_type::not_found) return number;
        if (ec) {
            std::cerr << "quintavel: no screenshot: cannot look into " << folder.string() << ": " << ec.message()
                      << "\n";
            return std::nullopt;
        }
    }
}

// The service's own copy, of the same frame, handed over before it is written: it is on disk once the frame is.
static void serveService(Game& game) {
    const std::optional<long> number = nextFreeScreenshot(game.saveDir(), 0);
    if (!number) return;
    const std::filesystem::path file = game.saveDir() / screenshotName(*number);
    game.screenCapture().request(file);
    game.gameService().handScreenshot(file, static_cast<int>(game.input.windowWidth()),
                                      static_cast<int>(game.input.windowHeight()));
}

void Screenshot::onCreate(Game& game) { game.g.scrn_num = 0; }

void Screenshot::onStep(Game& game) {
    if (!game.input.keyPressed(key::F12)) return;
    const std::filesystem::path folder = game.saveDir() / kFolder;
    // The number goes on past every screenshot asked for, so two presses before the first file is written
    // still name two files.
    const std::optional<long> number = nextFreeScreenshot(folder, static_cast<long>(game.g.scrn_num));
    if (!number) return;
    game.screenCapture().request(folder / screenshotName(*number));
    game.g.scrn_num = static_cast<double>(*number + 1);
    if (game.gameService().takeScreenshotRequest()) serveService(game);
}

}  // namespace qv
