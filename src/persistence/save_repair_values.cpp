// The values of a loaded game brought into the ranges play gives them. A count (waiting passengers, a station's
// activity, a route's stop count, a bus's passengers) is rounded down and clamped; a value of a fixed set
// that holds no member of it takes the value a new object starts with. A hand-edited "-5" waiting would show on
// the station's label and a fractional one board fractional passengers, so money would stop being whole. A
// crack lies at one depth, which nothing in play changes.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "buses/bus.h"
#include "persistence/save_repair_audit.h"
#include "platform/ini.h"
#include "roads/crack.h"
#include "stations/station.h"
#include "world/game.h"
#include "world/station_registry.h"

namespace qv {

namespace {

constexpr double kNoTop = std::numeric_limits<double>::max();
static_assert(kLastReachedStop == kRouteStops - 1);

void mendCount(RepairAudit& audit, const std::string& what, double& value, double top) {
    const double mended = std::clamp(std::floor(value), 0.0, top);
    if (mended == value) return;
    audit.found(what + " " + formatNumber(value) + " is no count play gives; it is now " + formatNumber(mended),
                [&] { value = mended; });
}

template <class IsGiven>
void mendChoice(RepairAudit& audit, const std::string& what, double& value, IsGiven isGiven, double created) {
    if (isGiven(value)) return;
    audit.found(what + " " + formatNumber(value) + " is no value play gives; it is now " + formatNumber(created),
                [&] { value = created; });
}

bool isWholeIn(double v, double low, double high) { return v >= low && v <= high && v == std::floor(v); }

}  // namespace

void auditSavedValues(Game& game, RepairAudit& audit) {
    for (std::size_t r = 0; r < game.stationlist.size(); ++r) {
        const std::string row = "row " + std::to_string(r) + " of the station registry:";
        mendCount(audit, row + " waiting", game.stationlist[r][station_col::Waiting], kNoTop);
        mendCount(audit, row + " activity", game.stationlist[r][station_col::Activity], Station::kFreshActivity);
    }
    game.room.each<Bus>([&](Bus& bus) {
        const std::string busAt = "the bus at " + pointText(bus.position()) + ":";
        mendCount(audit, busAt + " localstops", bus.localstops, kRouteStops);
        mendCount(audit, busAt + " passengers", bus.passengers, kNoTop);
        const auto isReached = [](double v) { return isWholeIn(v, 0, kLastReachedStop) || v == kReachedRefuelling; };
        mendChoice(audit, busAt + " reached", bus.reached, isReached, 0);
        mendChoice(audit, busAt + " parking", bus.parking, [](double v) { return isWholeIn(v, 0, kParkedByItself); }, 0);
    });
    game.room.each<Crack>([&](Crack& crack) {
        const auto isCrackDepth = [](double v) { return v == Crack::kDepth; };
        mendChoice(audit, "the crack at " + pointText(crack.position()) + ": depth", crack.depth, isCrackDepth,
                   Crack::kDepth);
    });
}

}  // namespace qv
