// What one headless step costs, with no frame drawn: a map just generated, and a busy one with streets, traffic
// lights and cracks laid by a player's clicks.
#include <benchmark/benchmark.h>

#include "living_fleet.h"

namespace {

using namespace busy;

// The counters say what the map held when the measured steps began (roads: every road cell of the board, the
// generated towns' included).
void measureSteps(benchmark::State& state, qv::Session& session) {
    qv::Game& game = session.game();
    state.counters["roads"] = roadCells(game);
    state.counters["lights"] = game.room.count<qv::TrafficLight>();
    state.counters["cracks"] = game.room.count<qv::Crack>();
    runSteps(state, game);
}

void BM_StepFreshMap(benchmark::State& state) {
    const ScratchFolder folder;
    qv::Session session(stepBenchOptions(folder));
    session.step(kGenerated);
    measureSteps(state, session);
}
BENCHMARK(BM_StepFreshMap)->Iterations(kMeasuredSteps)->Repetitions(kRuns)->ReportAggregatesOnly();

void BM_StepBusyMap(benchmark::State& state) {
    const ScratchFolder folder;
    qv::Session session(stepBenchOptions(folder));
    session.step(kGenerated);
    if (!buildBusyTown(session)) {
        state.SkipWithError("the busy town did not come out as planned");
        return;
    }
    measureSteps(state, session);
}
BENCHMARK(BM_StepBusyMap)->Iterations(kMeasuredSteps)->Repetitions(kRuns)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
