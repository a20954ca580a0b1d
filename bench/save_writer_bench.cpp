// What handing a save to the writer costs the step that autosaves: the busy town's six texts moved into the
// writer's queue while its worker waits for work, as it does between autosaves. The writing is not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "busy_town.h"
#include "persistence/save_snapshot.h"
#include "persistence/save_writer.h"

namespace {

using namespace busy;

void BM_HandSaveOfBusyCompanyToWriter(benchmark::State& state) {
    const ScratchFolder folder;
    qv::Session session({.seed = kSeed, .saveDir = folder.path()});
    if (!buildBusyCompany(session)) {
        state.SkipWithError("the busy town, its stations and its fleet did not come out as planned");
        return;
    }
    const qv::SaveTexts taken = qv::takeSave(session.game(), 1);
    std::size_t bytes = 0;
    for (const std::string& text : taken.files) bytes += text.size();

    // A folder of its own, so the game's autosaves from the setup never meet this writer's files.
    const std::filesystem::path saves = folder.path() / "handed-over";
    std::filesystem::create_directory(saves);
    qv::SaveWriter writer(saves);
    for (auto _ : state) {
        qv::SaveTexts save = taken;
        writer.waitUntilWritten();
        const auto start = std::chrono::steady_clock::now();
        writer.write(std::move(save));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    writer.waitUntilWritten();
    state.counters["bytes"] = static_cast<double>(bytes);
}
// Every iteration waits for a whole save on disk, flushes and all, so a few hundred are plenty.
BENCHMARK(BM_HandSaveOfBusyCompanyToWriter)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
