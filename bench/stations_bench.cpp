// What the stations add to a headless step on the busy town: 30 stations placed with the station tool on the
// streets' straight pieces, alone and with 30 buses driving routes of four of them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "buses/bus.h"
#include "busy_town.h"
#include "stations/station.h"
#include "stations/station_panel.h"
#include "world/cell_codes.h"

namespace {

using namespace bench;

constexpr int kStations = 30;
constexpr int kBuses = 30;
constexpr int kStopsPerRoute = 4;
constexpr int kWarmUpSteps = 3000;
// Passenger generation is not what is measured: every row holds plenty, so every call boards.
constexpr double kWaiting = 1e6;

// Street cells a station may take, with a cell between any two as stations must have.
std::vector<Cell> stationSites(const qv::Game& game) {
    std::vector<Cell> sites;
    for (const Cell c : streetCells()) {
        if (game.dshouse.read(c.i, c.j) != qv::kRoadOccupied) continue;
        if (!qv::stationOrientationOnRoad(game.dsroad.read(c.i, c.j))) continue;
        const bool apart = std::ranges::none_of(sites, [c](Cell s) {
            return std::abs(s.i - c.i) <= 1 && std::abs(s.j - c.j) <= 1;
        });
        if (apart && sites.size() < kStations) sites.push_back(c);
    }
    return sites;
}

bool placeStations(qv::Session& session, std::vector<Cell>& sites) {
    qv::Game& game = session.game();
    sites = stationSites(game);
    play(session, clickScreen(qv::kStationButton.centre) + clicksOn(sites) + clickScreen(qv::kStationButton.centre));
    for (auto& row : game.stationlist) row[3] = kWaiting;
    return game.room.count<qv::Station>() == kStations && game.room.count<qv::StationPanel>() == kStations;
}

// Routes are written into the stop slots as the route editor writes a pick of a station cell.
bool putFleetOnRoutes(qv::Session& session, const std::vector<Cell>& stations) {
    qv::Game& game = session.game();
    std::vector<Cell> starts;
    for (const Cell c : streetCells())
        if (game.dshouse.read(c.i, c.j) == qv::kRoadOccupied && starts.size() < kBuses) starts.push_back(c);
    play(session, "create BusPlacer\n" + clicksOn(starts) + "destroy BusPlacer\nstep 1\n");
    int n = 0;
    game.room.each<qv::Bus>([&](qv::Bus& bus) {
        for (int k = 1; k <= kStopsPerRoute; ++k)
            bus.setStop(k, qv::gridCentre(stations[static_cast<std::size_t>(n * 7 + k * 5) % stations.size()]));
        bus.localstops = kStopsPerRoute;
        ++n;
    });
    session.step(kWarmUpSteps, qv::Session::Frames::None);
    return game.room.count<qv::Bus>() == kBuses;
}

void measure(benchmark::State& state, qv::Session& session, double moneyBefore) {
    qv::Game& game = session.game();
    state.counters["stations"] = game.room.count<qv::Station>();
    state.counters["buses"] = game.room.count<qv::Bus>();
    for (auto _ : state) game.step(false);
    state.counters["fares"] = game.g.money - moneyBefore;
}

void BM_StepBusyMapWithStations(benchmark::State& state) {
    const ScratchFolder folder;
    qv::Session session({.seed = kSeed, .saveDir = folder.path()});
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
    qv::Session session({.seed = kSeed, .saveDir = folder.path()});
    session.step(kGenerated);
    std::vector<Cell> sites;
    if (!buildBusyTown(session) || !placeStations(session, sites) || !putFleetOnRoutes(session, sites)) {
        state.SkipWithError("the busy town, its stations and its fleet did not come out as planned");
        return;
    }
    measure(state, session, session.game().g.money);
}
BENCHMARK(BM_StepBusyMapWithStationsAndFleet)->Iterations(kMeasuredSteps)->Repetitions(kRuns)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
