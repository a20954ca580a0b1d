// What one `shot` of a generated map costs: the frame drawn by the software renderer and written as a PNG.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/session.h"
#include "sdl/screenshot.h"

namespace {

void BM_Shot(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = width * 3 / 4;
    qv::Session session(qv::GameOptions{.seed = 1,
                                        .saveDir = std::filesystem::temp_directory_path(),
                                        .windowWidth = static_cast<double>(width),
                                        .windowHeight = static_cast<double>(height)});
    session.step(40);
    const auto file = std::filesystem::temp_directory_path() / ("qv-shot-bench-" + std::to_string(::getpid()) + ".png");
    // The first shot of a run at a size also paints every image; the figure is for the shots after it.
    qv::renderToPng(session.game().draws, session.game().view, width, height, file);
    for (auto _ : state) {
        if (!qv::renderToPng(session.game().draws, session.game().view, width, height, file)) {
            state.SkipWithError("the shot failed");
            break;
        }
    }
    std::error_code ignored;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file, ignored));
    std::filesystem::remove(file, ignored);
}

}  // namespace

// Output widths at 4:3: the default window and a large one. Real time, since the PNG is packed on several threads.
BENCHMARK(BM_Shot)->Arg(1024)->Arg(1920)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
