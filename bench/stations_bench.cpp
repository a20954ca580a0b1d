// What the stations add to a headless step on the busy town: 30 stations placed with the station tool on the
// streets' straight pieces, alone and with 30 buses driving routes of four of them.
#include <benchmark/benchmark.h>

#include <vector>

#include "living_fleet.h"
#include "stations/station.h"

namespace {

using namespace busy;

void measure(benchmark::State& state, qv::Session& session, double moneyBefore) {
    qv::Game& game = session.game();
    state.counters["stations"] = game.room.count<qv::Station>();
    runSteps(state, game);
    state.counters["fares"] = game.g.money - moneyBefore;
}

void BM_StepBusyMapWithStations(benchmark::State& state) {
    const ScratchFolder folder;
    qv::Session session(stepBenchOptions(folder));
    session.step(kGenerated);
    std::vector<Cell> sites;
    if (!buildBusyTown(session) || !placeStations(session, sites)) {
        state.SkipWithError("the busy town and its stations did not come out as planned");
        return;
    }
    measure(state, session, session.game().g.money);
}
BENCHMARK(BM_StepBusyMapWithStations)->Iterations(kMeasuredSteps)->Repetitions(kRuns)->ReportAggregatesOnly();

void BM_StepBusyMapWithStationsAndFleet(benchmark::State& state) {
    const ScratchFolder folder;
    qv::Session session(stepBenchOptions(folder));
    if (!buildBusyCompany(session)) {
        state.SkipWithError("the busy town, its stations and its fleet did not come out as planned");
        return;
    }
    measure(state, session, session.game().g.money);
}
BENCHMARK(BM_StepBusyMapWithStationsAndFleet)->Iterations(kMeasuredSteps)->Repetitions(kRuns)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
