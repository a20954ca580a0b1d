// What autosaving costs a long headless run: 1 000 000 steps of the busy company (30 stations, 30 buses on
// routes, kept fuelled and serviced) with an autosave every 600 steps against none, each in a process of its
// own, so its peak resident memory is its own. The time runs from the first step until the game has gone and its
// last save is on disk. `autosave_bench [STEPS]` prints one line per run and the ratios.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "living_fleet.h"

namespace {

constexpr long kDefaultSteps = 1'000'000;
constexpr double kAutosaveSteps = 600;

struct Run {
    double seconds = 0;
    double peakMb = 0;
};

// In the child: builds the company, plays it, and writes the two figures to `out`.
int play(long steps, double autosaveSteps, int out) {
    const busy::ScratchFolder folder;
    auto session = std::make_unique<qv::Session>(
        qv::GameOptions{.seed = busy::kSeed, .saveDir = folder.path(), .autosaveSteps = autosaveSteps});
    if (!busy::buildBusyCompany(*session)) {
        std::fprintf(stderr, "autosave_bench: the busy company did not come out as planned\n");
        return 1;
    }
    qv::Game& game = session->game();
    busy::topUpFleet(game);
    const auto start = std::chrono::steady_clock::now();
    for (long step = 1; step <= steps; ++step) {
        game.step(false);
        if (step % busy::kTopUpSteps == 0) busy::topUpFleet(game);
    }
    session.reset();  // the writer finishes the last save before the session is gone
    const Run run{.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  .peakMb = [] {
                      rusage usage{};
                      getrusage(RUSAGE_SELF, &usage);
                      return usage.ru_maxrss / 1024.0;
                  }()};
    return write(out, &run, sizeof run) == sizeof run ? 0 : 1;
}

bool runInChild(long steps, double autosaveSteps, Run& run) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // The game's own lines (a diagnostic bus placer's) would mix into the figures.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
        _exit(play(steps, autosaveSteps, fds[1]));
    }
    close(fds[1]);
    const bool got = child > 0 && read(fds[0], &run, sizeof run) == sizeof run;
    close(fds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const long steps = argc > 1 ? std::atol(argv[1]) : kDefaultSteps;
    if (steps < 1) {
        std::fprintf(stderr, "usage: autosave_bench [STEPS]\n");
        return 2;
    }
    Run off, on;
    if (!runInChild(steps, busy::kAutosaveOff, off) || !runInChild(steps, kAutosaveSteps, on)) return 1;
    std::printf("%ld steps, autosave off:        %7.2f s, peak memory %6.1f MB\n", steps, off.seconds, off.peakMb);
    std::printf("%ld steps, autosave every %.0f: %7.2f s, peak memory %6.1f MB\n", steps, kAutosaveSteps, on.seconds,
                on.peakMb);
    std::printf("autosave costs %.2fx the time and %+.1f MB of memory\n", on.seconds / off.seconds,
                on.peakMb - off.peakMb);
    return 0;
}
