// Runs a program in a child process, optionally as another user, with a cap on file sizes, in another folder or
// with an environment of its own, and keeps what it printed on stderr: for tests of how the game starts and ends
// on bad paths and of where it saves.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv::test {

struct ChildLimits {
    std::optional<uid_t> user;             // run as this user (and group), which needs root
    std::optional<rlim_t> largestFile;     // files cannot grow past this many bytes, as on a full disk
    bool programIgnoresFileSizeSignal = false;  // leave SIGXFSZ as it is, for the program to ignore itself
};

// Where and with what the child starts, when not as the test does.
struct ChildStart {
    std::optional<std::filesystem::path> workingFolder;   // start there instead of the test's working folder
    std::optional<std::vector<std::string>> environment;  // NAME=VALUE entries in place of the test's own
};

struct Finished {
    int exitCode = -1;  // 128 + the signal when one ended it
    std::string errors;
};

// The exit code a child reports when it could not take on the limits asked for.
inline constexpr int kLimitsRefused = 77;

// `scratch` is a folder for the captured stderr; the program's stdout is thrown away.
Finished runChild(const std::vector<std::string>& argv, const std::filesystem::path& scratch,
                  const ChildLimits& limits = {}, const ChildStart& start = {});

}  // namespace qv::test
