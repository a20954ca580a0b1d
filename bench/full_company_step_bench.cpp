// What one headless step costs with the whole company working: the busy town with its 30 stations and 30 buses
// on routes of four stops, each tank topped up and each bus serviced between the timed windows (as a player
// keeping the fleet alive would), with no autosave in the way. Reports the buses driving at the end.
#include <benchmark/benchmark.h>

#include "living_fleet.h"

namespace {

using namespace busy;

void BM_StepFullCompany(benchmark::State& state) {
    const ScratchFolder folder;
    qv::Session session(stepBenchOptions(folder));
    if (!buildBusyCompany(session)) {
        state.SkipWithError("the busy company did not come out as planned");
        return;
    }
    runSteps(state, session.game());
}
BENCHMARK(BM_StepFullCompany)->Iterations(kMeasuredSteps)->Repetitions(kRuns)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
