// How long a bus's way request takes on a full board of roads.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "platform/pathgrid.h"

namespace {

constexpr int kCols = 48;
constexpr int kRows = 49;
constexpr double kCell = 75;

// Town streets every fourth row and column, with some blocks cut off where houses stand, so ways turn and detour.
qv::PathGrid roadNetwork() {
    qv::PathGrid grid(kCols, kRows, kCell);
    for (int j = 1; j < kRows - 1; ++j)
        for (int i = 1; i < kCols - 1; ++i) {
            const bool street = i % 4 == 1 || j % 4 == 1;
            const bool builtOver = (i / 4 + j / 4) % 5 == 2 && i % 4 == 1 && j % 4 != 1;
            grid.setFree(i, j, street && !builtOver);
        }
    return grid;
}

std::vector<std::pair<qv::Point, qv::Point>> tripsOn(const qv::PathGrid& grid, int count) {
    std::vector<qv::Point> roadCells;
    for (int j = 0; j < grid.rows(); ++j)
        for (int i = 0; i < grid.cols(); ++i)
            if (grid.isFree(i, j)) roadCells.push_back({kCell * i + 37.5, kCell * j + 37.5});
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, roadCells.size() - 1);
    std::vector<std::pair<qv::Point, qv::Point>> trips;
    for (int k = 0; k < count; ++k) trips.emplace_back(roadCells[pick(random)], roadCells[pick(random)]);
    return trips;
}

void BM_FindPathAcrossTown(benchmark::State& state) {
    const qv::PathGrid grid = roadNetwork();
    const auto trips = tripsOn(grid, 256);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [from, to] = trips[next++ % trips.size()];
        benchmark::DoNotOptimize(grid.findPath(from, to));
    }
}
BENCHMARK(BM_FindPathAcrossTown);

void BM_FindPathUnreachable(benchmark::State& state) {
    qv::PathGrid grid = roadNetwork();
    // A lone road cell in a corner as the start: the search from the goal walks the whole network before it
    // gives up.
    grid.setFree(0, 0, true);
    const qv::Point corner{37.5, 37.5};
    const qv::Point town{kCell * 25 + 37.5, kCell * 25 + 37.5};
    for (auto _ : state) benchmark::DoNotOptimize(grid.findPath(corner, town));
}
BENCHMARK(BM_FindPathUnreachable);

}  // namespace

BENCHMARK_MAIN();
