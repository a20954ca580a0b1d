// How soon a window shows its first frame and its map, and how much memory it peaks at. Under a display
// (xvfb-run -a): `window_start --company DIR` saves the busy company of the step benchmarks into DIR;
// `window_start [--map-step N] [the game's window options]` plays in a window (120 steps unless --quit-after says
// otherwise) and prints the seconds from exec to the first frame presented and to the first frame from step N on
// (4 unless told: a saved game lays its map at step 3; a new game generates it at step 30, so give 31) that shows
// the map with every image painted, then the peak resident memory. It runs itself again so the clock starts at
// exec.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/windowed.h"
#include "busy_town.h"

namespace {

constexpr const char* kClockVariable = "QV_WINDOW_START_NS";
constexpr int kDefaultSteps = 120;
constexpr long long kSavedMapStep = 4;

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int saveCompany(const char* dir) {
    qv::Session session({.seed = busy::kSeed, .saveDir = dir});
    if (!busy::buildBusyCompany(session)) {
        std::fprintf(stderr, "window_start: the busy company did not come out as planned\n");
        return 1;
    }
    session.game().saves().saveNow(session.game());
    std::printf("saved the busy company in %s\n", dir);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--company") == 0) return saveCompany(argv[2]);
    const char* started = std::getenv(kClockVariable);
    if (!started) {
        setenv(kClockVariable, std::to_string(nowNs()).c_str(), 1);
        execv("/proc/self/exe", argv);
        std::perror("window_start: cannot run itself again");
        return 1;
    }
    const long long exec = std::atoll(started);
    long long mapStep = kSavedMapStep;
    std::vector<char*> gameArgs{argv, argv + argc};
    if (argc >= 3 && std::strcmp(argv[1], "--map-step") == 0) {
        mapStep = std::atoll(argv[2]);
        gameArgs.erase(gameArgs.begin() + 1, gameArgs.begin() + 3);
    }
    qv::CommandLine line = qv::parseCommandLine(static_cast<int>(gameArgs.size()), gameArgs.data());
    if (!line.options) return line.exitCode;
    qv::Options options = *line.options;
    if (!options.quitAfterSteps) options.quitAfterSteps = kDefaultSteps;

    std::optional<double> firstFrame, map;
    const auto seconds = [&] { return static_cast<double>(nowNs() - exec) / 1e9; };
    const int code = qv::runWindowed(options, [&](const qv::PresentedFrame& f) {
        if (!firstFrame) firstFrame = seconds();
        if (!map && f.step >= mapStep && f.showsMap && f.imagesNotPainted == 0) map = seconds();
    });
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto shown = [](const std::optional<double>& s) { return s ? std::to_string(*s) + " s" : std::string("never"); };
    std::printf("first frame %s, map %s, peak memory %.1f MB\n", shown(firstFrame).c_str(), shown(map).c_str(),
                usage.ru_maxrss / 1024.0);
    return code;
}
