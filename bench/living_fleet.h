// What every step benchmark shares: a game with autosave off, and a timed loop that keeps the fleet alive. Between
// windows of steps, outside the timing, every bus gets a full tank and a full condition, as fuel in stock and a
// service at the garage would give it, so a figure is for buses that drive on rather than a fleet that runs dry
// and wears out; each benchmark reports how many buses still drive when it ends.
#pragma once

#include <benchmark/benchmark.h>

#include "buses/bus.h"
#include "busy_town.h"

namespace busy {

// Longer than any timed loop: the benchmarks measure steps, not saves (save_bench measures those).
inline constexpr double kAutosaveOff = 1e12;
// Short enough that no tank runs dry and no bus wears out between two top-ups.
inline constexpr int kTopUpSteps = 600;

inline qv::GameOptions stepBenchOptions(const ScratchFolder& folder) {
    return {.seed = kSeed, .saveDir = folder.path(), .autosaveSteps = kAutosaveOff};
}

inline void topUpFleet(qv::Game& game) {
    game.room.each<qv::Bus>([](qv::Bus& bus) {
        bus.gaslevel = qv::kFullTank;
        bus.service1 = qv::kFullCondition;
    });
}

// Buses between two stops of their way, not waiting in a stand, stranded or parked.
inline int busesDriving(qv::Game& game) {
    int driving = 0;
    game.room.each<qv::Bus>([&](qv::Bus& b) { driving += b.pathPosition() > 0 && b.pathPosition() < 1; });
    return driving;
}

// The timed steps, with no frame drawn; the counters say what the fleet was when they ended.
inline void runSteps(benchmark::State& state, qv::Game& game) {
    topUpFleet(game);
    int sinceTopUp = 0;
    for (auto _ : state) {
        game.step(false);
        if (++sinceTopUp < kTopUpSteps) continue;
        state.PauseTiming();
        topUpFleet(game);
        state.ResumeTiming();
        sinceTopUp = 0;
    }
    state.counters["buses"] = game.room.count<qv::Bus>();
    state.counters["driving"] = busesDriving(game);
}

}  // namespace busy
