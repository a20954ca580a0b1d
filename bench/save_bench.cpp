// What an autosave costs the step it runs in: the six files' texts taken from the busy town with its 30
// stations and 30 buses on routes (the writing happens off the simulation thread).
#include <benchmark/benchmark.h>

#include <vector>

#include "busy_town.h"
#include "persistence/save_snapshot.h"

namespace {

using namespace busy;

void BM_TakeSaveOfBusyCompany(benchmark::State& state) {
    const ScratchFolder folder;
    qv::Session session({.seed = kSeed, .saveDir = folder.path()});
    if (!buildBusyCompany(session)) {
        state.SkipWithError("the busy town, its stations and its fleet did not come out as planned");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const qv::SaveTexts save = qv::takeSave(session.game(), 1);
        bytes = 0;
        for (const std::string& text : save.files) bytes += text.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["objects"] = session.game().g.savedinstances;
}
BENCHMARK(BM_TakeSaveOfBusyCompany)->Unit(benchmark::kMicrosecond)->Repetitions(kRuns)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
