// Boarding: every step a Station looks at the bus nearest its stop point; a bus that stands exactly there at
// the end of its path takes up to its load of the waiting passengers and pays their fare.
#include <algorithm>

#include "art/sounds.h"
#include "buses/bus.h"
#include "stations/boarding.h"
#include "stations/station.h"
#include "stations/station_row.h"
#include "world/effects.h"
#include "world/game.h"
#include "world/station_registry.h"

namespace qv {

namespace {
constexpr int kCoins = 20;
// Coins burst from just above the bus's roof.
constexpr Point kCoinOffset{3740, -25};

// Where a bus that finished its path to this station's cell stands: the cell's path point, 37 into the cell,
// from the row's column and row, which are the cell's less one.
constexpr double kStopShift = kCellH + 37;
Point stopPoint(const std::array<double, kStationCols>& row) {
    return {kCellH * row[station_col::Column] + kStopShift, kCellH * row[station_col::Row] + kStopShift};
}

void payFare(Game& game, Bus& bus, double passengers) {
    bus.passengers = passengers;
    const double fare = fareFor(passengers, bus.timedistance);
    bus.faremoney += fare;
    game.ledger.book(game.g, MoneyCategory::Fares, fare);
    const Point p = project(bus.position());
    coinBurst(game, p.x + kCoinOffset.x, p.y + kCoinOffset.y, kCoins);
    game.playSound(art::sd_coin);
}
}  // namespace

// The bus nearest the stop counts: the first one standing exactly on it, or, while a boarding is still marked,
// whichever is nearest, whose leaving its path's end clears the mark. Without the mark and with no bus on the
// stop nothing happens, so the nearest is not looked for.
void Station::board(Game& game) {
    auto* row = stationRowOf(game, stationszam);
    if (!row) return;
    const Point stop = stopPoint(*row);
    Bus* bus = ottabusz == 0 ? game.room.movingExactlyAt<Bus>(stop) : game.room.nearest<Bus>(stop);
    if (!bus) return;
    const bool atEndOfPath = bus->pathPosition() == 1;
    const std::optional<int> load = stationLoad(bus->type, orientation());
    const bool onStop = bus->x == stop.x && bus->y == stop.y;
    if (onStop && ottabusz == 0 && load) {
        // A bus passing over the stop point mid-path keeps the station alive too.
        (*row)[station_col::Activity] = kFreshActivity;
        const double waiting = (*row)[station_col::Waiting];
        if (waiting > 0 && atEndOfPath) {
            const double taken = std::min<double>(*load, waiting);
            // A bus with an empty tank carries its passengers off unpaid.
            if (bus->gaslevel > 0) payFare(game, *bus, taken);
            (*row)[station_col::Waiting] = waiting - taken;
            ottabusz = 1;
        }
    }
    if (!atEndOfPath) ottabusz = 0;
}

}  // namespace qv
