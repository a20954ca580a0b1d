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
    std::filesystem::path saveDir = ".";  // --save-dir, else the default folder rule of save_folder.h
    std::optional<std::filesystem::path> script;      // headless: the commands to run
    std::optional<std::filesystem::path> record;      // windowed: write the player's input as a script
    std::optional<std::filesystem::path> exportArt;   // write every image as a PNG sheet and stop
    std::optional<Size> window;                       // window size in pixels; a replay needs the recording's
    std::optional<int> quitAfterSteps;                // windowed: end by itself (tests, screenshots)
    std::optional<std::filesystem::path> shotAtQuit;  // windowed: a screenshot of the last frame
    std::optional<double> autosaveSteps;              // whole steps between autosaves, when not the game's own
};

// What the command line asks for: options to run with, or the exit code of a command line answered already.
struct CommandLine {
    std::optional<Options> options;
    int exitCode = 0;  // without options: 0 after --help or --version answered, 2 after a bad command line
};

// Reads argv (and, without --save-dir, the environment) and writes no file: a bad command line prints its reason
// and the synopsis on stderr, --help (anywhere) prints the usage on stdout, --version (anywhere, and no --help) the
// version.
CommandLine parseCommandLine(int argc, char** argv);

}  // namespace qv
