// What a step costs as the company grows: the busy town with its 30 stations and 0, 1, 5, 10, 20 or 30 buses on
// routes of four of them, kept fuelled and serviced through the timed steps.
#include <benchmark/benchmark.h>

#include <vector>

#include "living_fleet.h"

namespace {

using namespace busy;

void BM_StepCompanyOfBuses(benchmark::State& state) {
    const ScratchFolder folder;
    qv::Session session(stepBenchOptions(folder));
    session.step(kGenerated);
    std::vector<Cell> sites;
    const int fleet = static_cast<int>(state.range(0));
    if (!buildBusyTown(session) || !placeStations(session, sites) || !putFleetOnRoutes(session, sites, fleet)) {
        state.SkipWithError("the busy town, its stations and its fleet did not come out as planned");
        return;
    }
    runSteps(state, session.game());
}
BENCHMARK(BM_StepCompanyOfBuses)
    ->Arg(0)->Arg(1)->Arg(5)->Arg(10)->Arg(20)->Arg(30)
    ->Iterations(kMeasuredSteps)->Repetitions(kRuns)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
