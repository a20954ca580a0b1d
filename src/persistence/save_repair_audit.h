// RepairAudit: one pass over a loaded game that notes every place where it disagrees with itself and, when it
// repairs, mends each one and says so on stderr. The checks of each area share it, so finding a problem and
// mending it are always the same rule.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "world/coords.h"
#include "world/grid.h"

namespace qv {

class Game;

class RepairAudit {
public:
    explicit RepairAudit(bool mending) : mending_(mending) {}

    // Notes a problem; in a repair `mend` puts it right and the line goes to stderr.
    template <class Mend>
    void found(std::string line, Mend&& mend) {
        if (mending_) {
            std::forward<Mend>(mend)();
            report(line);
        }
        lines_.push_back(std::move(line));
    }
    // A mend wrote into the road or house grid, so the map must be laid again once the repair is over.
    void mapChanged() { mapChanged_ = true; }
    bool mapNeedsLaying() const { return mapChanged_; }
    std::vector<std::string> takeLines() { return std::move(lines_); }

private:
    static void report(const std::string& line);

    bool mending_;
    bool mapChanged_ = false;
    std::vector<std::string> lines_;
};

// A bus's `parking`: 0 on its route or in its purchase stand, heading for the garage point to park, and parked in
// a stand by itself.
inline constexpr double kHeadingForGarage = 1;
inline constexpr double kParkedByItself = 2;

// `reached`, the route stop a bus last reached in its lap, runs from 0 to 7; 100 while it drives to or waits at
// the fuel point, which is no stop.
inline constexpr double kLastReachedStop = 7;
inline constexpr double kReachedRefuelling = 100;

// The board cell under a grid-space point, or none off the board: a damaged save may hold any number, and a
// huge one must not be turned into a cell number.
inline std::optional<Cell> boardCellOfGrid(Point p) {
    if (!(p.x >= 0 && p.x < kBoardCols * kCellH && p.y >= 0 && p.y < kBoardRows * kCellH)) return std::nullopt;
    return cellOfGrid(p);
}

// The board cell under a world point, or none.
inline std::optional<Cell> boardCellOfWorld(Point p) {
    constexpr double kFarBeyondTheWorld = 1e6;
    if (!(std::abs(p.x) < kFarBeyondTheWorld && std::abs(p.y) < kFarBeyondTheWorld)) return std::nullopt;
    const Cell c = cellOfWorld(p);
    if (!onBoard(c.i, c.j)) return std::nullopt;
    return c;
}

std::string cellText(Cell c);
std::string pointText(Point p);

// The checks of each area, in the order a repair runs them: the values first, so the others judge counts play
// can give; then the stations, since the buses' stops are judged by the station buildings the station check
// leaves.
void auditSavedValues(Game& game, RepairAudit& audit);
void auditStations(Game& game, RepairAudit& audit);
void auditRouteStops(Game& game, RepairAudit& audit);
void auditGarageStands(Game& game, RepairAudit& audit);

}  // namespace qv
