// What one headless step costs with a fleet on the busy town: 30 buses put down with the BusPlacer through the
// script lines a test uses, each driving a route of four stops over the streets among lights and cracks.
#include <benchmark/benchmark.h>

#include "living_fleet.h"

namespace {

using namespace busy;

constexpr int kBuses = 30;
constexpr int kStopsPerRoute = 4;
// Long enough for every bus to be out on its route, queueing at lights and crawling over cracks.
constexpr int kWarmUpSteps = 3000;

// Puts a bus on every few road cells of the streets (junctions and cracked cells included, as a player might).
// Stations are not on the map yet, so each route runs over street cells, written into the stop slots as the
// route editor would write them.
bool putFleetOnTheStreets(qv::Session& session) {
    qv::Game& game = session.game();
    std::vector<Cell> roads;
    for (const Cell c : streetCells())
        if (game.dshouse.read(c.i, c.j) == qv::kRoadOccupied) roads.push_back(c);
    if (roads.size() < kBuses) return false;
    const std::size_t spacing = roads.size() / kBuses;
    std::vector<Cell> starts;
    for (int n = 0; n < kBuses; ++n) starts.push_back(roads[n * spacing]);
    play(session, "create BusPlacer\n" + clicksOn(starts) + "destroy BusPlacer\nstep 1\n");

    int n = 0;
    game.room.each<qv::Bus>([&](qv::Bus& bus) {
        for (int k = 1; k <= kStopsPerRoute; ++k) {
            const Cell stop = roads[(n * 7 + k * roads.size() / kStopsPerRoute) % roads.size()];
            bus.setStop(k, qv::gridCentre(stop));
        }
        bus.localstops = kStopsPerRoute;
        ++n;
    });
    session.step(kWarmUpSteps, qv::Session::Frames::None);
    return game.room.count<qv::Bus>() == kBuses;
}

void BM_StepBusyMapWithFleet(benchmark::State& state) {
    const ScratchFolder folder;
    qv::Session session(stepBenchOptions(folder));
    session.step(kGenerated);
    if (!buildBusyTown(session) || !putFleetOnTheStreets(session)) {
        state.SkipWithError("the busy town and its fleet did not come out as planned");
        return;
    }
    qv::Game& game = session.game();
    state.counters["lights"] = game.room.count<qv::TrafficLight>();
    state.counters["cracks"] = game.room.count<qv::Crack>();
    runSteps(state, game);
}
BENCHMARK(BM_StepBusyMapWithFleet)->Iterations(kMeasuredSteps)->Repetitions(kRuns)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
