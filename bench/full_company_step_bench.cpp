// What one headless step costs with the whole company working: the busy town with its 30 stations and 30 buses
// on routes of four stops, each tank topped up and each bus serviced between the timed windows (as a player
// keeping the fleet alive would), with no autosave in the way. Reports the buses driving at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

#include "buses/bus.h"
#include "busy_town.h"

namespace {

using namespace busy;

constexpr int kWindow = 600;  // steps between two top-ups

void keepFleetAlive(qv::Game& game) {
    game.room.each<qv::Bus>([](qv::Bus& b) {
        b.gaslevel = qv::kFullTank;
        b.service1 = qv::kFullCondition;
    });
}

int driving(qv::Game& game) {
    int n = 0;
    game.room.each<qv::Bus>([&](qv::Bus& b) { n += b.pathPosition() > 0 && b.pathPosition() < 1 ? 1 : 0; });
    return n;
}

void BM_StepFullCompany(benchmark::State& state) {
    const ScratchFolder folder;
    qv::Session session({.seed = kSeed, .saveDir = folder.path(), .autosaveSteps = std::numeric_limits<double>::max()});
    if (!buildBusyCompany(session)) {
        state.SkipWithError("the busy company did not come out as planned");
        return;
    }
    qv::Game& game = session.game();
    long n = 0;
    for (auto _ : state) {
        if (n++ % kWindow == 0) {
            state.PauseTiming();
            keepFleetAlive(game);
            state.ResumeTiming();
        }
        game.step(false);
    }
    state.counters["buses"] = game.room.count<qv::Bus>();
    state.counters["driving"] = driving(game);
}
BENCHMARK(BM_StepFullCompany)->Iterations(kMeasuredSteps)->Repetitions(kRuns)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
