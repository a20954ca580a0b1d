// A bus's timers on its route: taking the next stop as goal, asking for the way there, giving up when stuck,
// and testing whether the goal can be reached at all.
#include <optional>

#include "buses/bus.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr double kRouteTickSteps = 120;
constexpr double kRequestDelay = 90;     // a new goal is asked for this long after it was taken
constexpr double kRetryDelay = 90;       // a failed request asks again after this long, for as long as it fails
constexpr double kFirstNoWayTest = 60;
constexpr double kNoWayTestSteps = 360;
constexpr double kGiveUpRequestDelay = 10;
constexpr double kRequestJam = 2;
constexpr double kFailedPath = 1;        // `path` after a failed request; the bus panel shows a failed route
constexpr int kLastRouteStop = kRouteStops;
}  // namespace

void Bus::takeStopAsGoal(int k) {
    timedistance = 0;
    setGoal(stop(k));
    setTimer(PathRequest, kRequestDelay);
}

// Every 120 steps: count the trip time, and once the bus stands at the end of its way, take the next stop.
void Bus::progressRoute() {
    timedistance += 1;
    if (parking != 2) {
        const double p = pathPosition();
        const int k = static_cast<int>(reached);
        if (p == 0 && reached == 0) {
            takeStopAsGoal(1);
        } else if (p == 1 && reached == k && k >= 0 && k < kLastRouteStop - 1) {
            reached = k + 1;
            takeStopAsGoal(k + 2);
            setPathPosition(0);
        } else if (p == 1 && reached == kLastRouteStop - 1) {
            reached = 0;
            takeStopAsGoal(1);
            setPathPosition(0);
        }
    }
    setTimer(RouteTick, kRouteTickSteps);
}

// Nothing is held for a failed request: the finder gives no path, and the bus only notes the failure.
void Bus::requestPath(Game& game) {
    path = kFailedPath;
    std::optional<Path> way = game.mproad.findPath(position(), goal());
    const bool fuelled = gaslevel > 0;
    if (way) {
        if (fuelled) noway = 0;
        follower.start(std::move(*way), pathSpeed());
        path = 0;
    } else {
        setTimer(PathRequest, kRetryDelay);
        if (fuelled && noway == 0) setTimer(NoWayTest, kFirstNoWayTest);
    }
    if (fuelled) jam = kRequestJam;
}

// Part of the 60-step upkeep tick: a bus held up too long turns round and starts its lap again; then the jam
// counter moves.
void Bus::countJam(Game& game) {
    if (error < 0) {
        follower.end();
        static constexpr std::array<double, 5> kReversedMoving{0, 3, 4, 1, 2};
        static constexpr std::array<double, 5> kReversedHeading{0, 180, 270, 0, 90};
        const int m = static_cast<int>(moving);
        if (m >= 1 && m <= 4) {
            moving = kReversedMoving[static_cast<std::size_t>(m)];
            heading = kReversedHeading[static_cast<std::size_t>(m)];
        }
        reached = 0;
        setGoal(stop(1));
        setTimer(PathRequest, kGiveUpRequestDelay);
        error = kFullPatience;
    }
    if (blocked(game)) error -= 1;
    else if (error < kFullPatience) error += 1;
}

bool Bus::wayToGoalFromHere(const Game& game) const {
    const Point from = position(), to = goal();
    WayAnswer& last = wayAnswer_;
    const long roads = game.mproad.changes();
    const bool same = from.x == last.from.x && from.y == last.from.y && to.x == last.to.x && to.y == last.to.y &&
                      roads == last.roads;
    if (!same) last = {from, to, roads, game.mproad.findPath(from, to).has_value()};
    return last.found;
}

// Every 360 steps once armed: a goal no way leads to is shown as "no way", and a bus that finds no way out of
// the garage point goes back into a stand.
void Bus::testForWay(Game& game) {
    if (!game.mproad.findPath(position(), goal())) noway = 1;
    returnToStandWithNoWay(game);
    setTimer(NoWayTest, kNoWayTestSteps);
}

}  // namespace qv
