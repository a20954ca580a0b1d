// The command line of the quintavel program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace qv {

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::filesystem::path saveDir = ".";
    std::optional<std::filesystem::path> script;      // headless: the commands to run
    std::optional<std::filesystem::path> record;      // windowed: write the player's input as a script
    std::optional<std::filesystem::path> exportArt;   // write every image as a PNG sheet and stop
    std::optional<Size> window;                       // window size in pixels; a replay needs the recording's
    std::optional<int> quitAfterSteps;                // windowed: end by itself (tests, screenshots)
    std::optional<std::filesystem::path> shotAtQuit;  // windowed: a screenshot of the last frame
};

// Parses argv; on a bad command line returns nothing after printing the reason and the usage on stderr.
std::optional<Options> parseOptions(int argc, char** argv);

}  // namespace qv
