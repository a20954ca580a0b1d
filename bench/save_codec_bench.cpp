// What the text layer of a save costs: a grid to text and back (twice per save), and an Objects.ini of a
// crowded company rendered and parsed.
#include <benchmark/benchmark.h>

#include <string>

#include "persistence/save_codec.h"
#include "platform/ini.h"

namespace {

// A road grid of a built-up map: mostly empty cells and small shape codes, a few large values.
qv::CellGrid builtUpGrid() {
    qv::CellGrid grid;
    for (int i = 0; i < qv::kBoardCols; ++i)
        for (int j = 0; j < qv::kBoardRows; ++j) grid.write(i, j, (i * 7 + j * 3) % 5 == 0 ? (i + j) % 16 + 1 : 0);
    grid.write(3, 3, 14101);
    grid.write(4, 4, 0.1);
    return grid;
}

void BM_EncodeGrid(benchmark::State& state) {
    const qv::CellGrid grid = builtUpGrid();
    for (auto _ : state) benchmark::DoNotOptimize(qv::encodeGrid(grid));
}
BENCHMARK(BM_EncodeGrid)->Unit(benchmark::kMicrosecond);

void BM_DecodeGrid(benchmark::State& state) {
    const std::string text = qv::encodeGrid(builtUpGrid());
    for (auto _ : state) benchmark::DoNotOptimize(qv::decodeGrid(text));
}
BENCHMARK(BM_DecodeGrid)->Unit(benchmark::kMicrosecond);

// Sections of about fifty keys each, as the buses write them.
std::string crowdedObjects(int sections) {
    qv::IniWriter out;
    for (int s = 0; s < sections; ++s) {
        out.section("instance_" + std::to_string(s));
        out.text("name", "obj_bus_01");
        for (int k = 0; k < 50; ++k) out.number("obj_bus_01_key" + std::to_string(k), s * 0.5 + k);
    }
    return out.take();
}

void BM_WriteObjects(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(crowdedObjects(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_WriteObjects)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_ParseObjects(benchmark::State& state) {
    const std::string text = crowdedObjects(static_cast<int>(state.range(0)));
    state.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : state) benchmark::DoNotOptimize(qv::IniFile::parse(text, "Objects.ini"));
}
BENCHMARK(BM_ParseObjects)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
