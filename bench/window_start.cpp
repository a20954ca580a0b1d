// How soon a window shows its first frame and its map, and how much memory it peaks at. Under a display
// (xvfb-run -a): `window_start --company DIR` saves the busy company of the step benchmarks into DIR;
// `window_start [--map-step N] [the game's window options]` plays in a window (120 steps unless --quit-after says
// otherwise) and prints the seconds from exec to the first frame presented and to the first frame from step N on
// (4 unless told: a saved game lays its map at step 3; a new game generates it at step 30, so give 31) that shows
// the map with every image painted, then the peak resident memory. It runs itself again so the clock starts at
// exec. With `--speed 1|2|4` it presses that speed's key once the map shows whole and prints the frames presented
// a second from then on, and the game's frames a second (a late frame is run but not presented), with the load
// average.
#include <sys/resource.h>
#include <unistd.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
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

// The CPU time of the game's thread: the steps, the draw list and the renderer's share of each frame.
long long threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// The speed's key as the window's keyboard sends it: 1, 2 or 3 for 1x, 2x and 4x.
void pressSpeedKey(int speed) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = speed == 4 ? SDLK_3 : speed == 2 ? SDLK_2 : SDLK_1;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
}

// Frames presented and frames run from the moment the speed was chosen.
struct FrameRate {
    std::optional<long long> startNs;
    long long firstStep = 0, lastStep = 0, lastNs = 0;
    long long startCpuNs = 0, lastCpuNs = 0;
    int presented = 0;
};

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
    std::optional<int> speed;
    std::vector<char*> gameArgs{argv[0]};
    for (int k = 1; k < argc; ++k) {
        if (k + 1 < argc && std::strcmp(argv[k], "--map-step") == 0) {
            mapStep = std::atoll(argv[++k]);
        } else if (k + 1 < argc && std::strcmp(argv[k], "--speed") == 0) {
            speed = std::atoi(argv[++k]);
        } else {
            gameArgs.push_back(argv[k]);
        }
    }
    qv::CommandLine line = qv::parseCommandLine(static_cast<int>(gameArgs.size()), gameArgs.data());
    if (!line.options) return line.exitCode;
    qv::Options options = *line.options;
    if (!options.quitAfterSteps) options.quitAfterSteps = kDefaultSteps;

    std::optional<double> firstFrame, map;
    FrameRate rate;
    const auto seconds = [&] { return static_cast<double>(nowNs() - exec) / 1e9; };
    const int code = qv::runWindowed(options, [&](const qv::PresentedFrame& f) {
        if (!firstFrame) firstFrame = seconds();
        if (!map && f.step >= mapStep && f.showsMap && f.imagesNotPainted == 0) map = seconds();
        if (!speed || !map) return;
        if (!rate.startNs) {
            pressSpeedKey(*speed);
            rate.startNs = nowNs();
            rate.startCpuNs = threadCpuNs();
            rate.firstStep = f.step;
            return;
        }
        ++rate.presented;
        rate.lastStep = f.step;
        rate.lastNs = nowNs();
        rate.lastCpuNs = threadCpuNs();
    });
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto shown = [](const std::optional<double>& s) { return s ? std::to_string(*s) + " s" : std::string("never"); };
    std::printf("first frame %s, map %s, peak memory %.1f MB\n", shown(firstFrame).c_str(), shown(map).c_str(),
                usage.ru_maxrss / 1024.0);
    if (speed && rate.presented > 0) {
        const double span = static_cast<double>(rate.lastNs - *rate.startNs) / 1e9;
        std::printf("at %dx: %.1f frames presented a second, %.1f game frames a second, over %.1f s, %.2f ms of the "
                    "game thread's CPU a frame; load %s\n",
                    *speed, rate.presented / span, static_cast<double>(rate.lastStep - rate.firstStep) / span, span,
                    static_cast<double>(rate.lastCpuNs - rate.startCpuNs) / 1e6 / rate.presented,
                    loadAverage().c_str());
    }
    return code;
}
