// Buses on their routes: the lap order, exact arrival on the stop point, failed requests and the no-way test.
#include <gtest/gtest.h>

#include "bus_fixture.h"
#include "buses/bus_troubles.h"
#include "roads/road_actions.h"

namespace qv::test {
namespace {

class RouteTest : public BusTest {};

struct LapCase {
    const char* name;
    std::vector<Cell> stops;
};

// Each route is driven stop after stop and begins again at stop 1 after its last stop, twice round.
TEST_F(RouteTest, LapsVisitTheStopsInOrder) {
    const std::vector<LapCase> cases{
        {"one stop", {{25, kRow}}},
        {"three stops", {{21, kRow}, {29, kRow}, {25, kRow}}},
        {"eight stops", {{21, kRow}, {23, kRow}, {25, kRow}, {27, kRow}, {29, kRow}, {27, kRow}, {24, kRow}, {22, kRow}}},
    };
    layStraightRoad();
    for (const LapCase& lap : cases) {
        SCOPED_TRACE(lap.name);
        Bus& bus = placeBus({kWestEnd, kRow});
        int k = 0;
        for (Cell c : lap.stops) bus.setStop(++k, gridCentre(c));
        bus.localstops = k;
        std::vector<Cell> expected;
        for (int round = 0; round < 2; ++round) expected.insert(expected.end(), lap.stops.begin(), lap.stops.end());
        for (int n = 0; n < 40 && arrivals[&bus].size() < expected.size(); ++n) stepRecordingArrivals(500);
        std::vector<Cell> seen = arrivalCells(bus);
        seen.resize(std::min(seen.size(), expected.size()));
        EXPECT_EQ(seen, expected);
        h.game().room.remove(bus);
        h.step();
        forgetArrivals();
    }
}

// Paths end on the path point of the stop's cell, half a unit short of its centre, with position exactly 1, so
// a station finds the bus with plain equality.
TEST_F(RouteTest, ABusArrivesExactlyOnTheStopPoint) {
    layStraightRoad();
    Bus& bus = placeBus({kWestEnd, kRow});
    giveRoute(bus, {{27, kRow}, {22, kRow}});
    stepRecordingArrivals(3000);
    ASSERT_GE(arrivals[&bus].size(), 2u);
    for (const Arrival& a : arrivals[&bus]) {
        EXPECT_EQ(a.at.x, 75.0 * a.cell.i + 37);
        EXPECT_EQ(a.at.y, 75.0 * a.cell.j + 37);
    }
    EXPECT_EQ(arrivals[&bus][0].cell, (Cell{27, kRow}));
    // Standing there until the next route tick, which takes the next stop and puts the path position back to 0.
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.pathPosition() == 1 && bus.reached == 0; }));
    const Point standing = bus.position();
    h.step(30);
    EXPECT_EQ(bus.pathPosition(), 1);
    EXPECT_EQ(bus.position().x, standing.x);
    EXPECT_EQ(bus.position().y, standing.y);
}

// A goal no road leads to: after its first stop the bus asks for the way to its second every 90 steps for as
// long as it lasts, keeps no path of a failure, and the no-way test marks it. Then a road is laid and it drives on.
TEST_F(RouteTest, AFailedRequestRetriesEvery90StepsAndHoldsNothing) {
    layRoadAlong({{20, kRow}, {21, kRow}});
    layRoadAlong({{30, kRow}, {31, kRow}});
    Bus& bus = placeBus({20, kRow});
    giveRoute(bus, {{21, kRow}, {31, kRow}});
    ASSERT_TRUE(h.stepUntil(2000, [&] { return bus.reached == 1 && bus.path != 0; })) << "the second leg fails";
    // The follower keeps the way of the first leg it finished; the failures add nothing to it.
    const std::size_t heldPoints = bus.follower.path().points().size();
    const Point heldEnd = bus.follower.path().back();
    std::vector<long> requests;
    double last = bus.timer(Bus::PathRequest);
    constexpr int kSteps = 90 * 400;  // ten minutes of play
    for (int n = 0; n < kSteps; ++n) {
        h.step();
        const double now = bus.timer(Bus::PathRequest);
        if (now > last) requests.push_back(h.game().steps());
        last = now;
        ASSERT_FALSE(bus.follower.following());
        ASSERT_EQ(bus.follower.path().points().size(), heldPoints) << "a failed request leaves nothing with the bus";
        ASSERT_EQ(bus.follower.path().back().x, heldEnd.x);
    }
    ASSERT_GE(requests.size(), std::size_t{kSteps / 90 - 1});
    for (std::size_t k = 1; k < requests.size(); ++k) ASSERT_EQ(requests[k] - requests[k - 1], 90) << k;
    EXPECT_NE(bus.path, 0);
    EXPECT_EQ(bus.noway, 1);
    EXPECT_EQ(bus.reached, 1);
    EXPECT_EQ(bus.goal().x, gridCentre({31, kRow}).x) << "the goal is never dropped for want of a way";

    std::vector<Cell> gap;
    for (int i = 22; i <= 29; ++i) gap.push_back({i, kRow});
    layRoadAlong(gap);
    ASSERT_TRUE(h.stepUntil(200, [&] { return bus.follower.following(); }));
    EXPECT_EQ(bus.path, 0);
    EXPECT_EQ(bus.noway, 0);
}

// While the bus still holds its last no-way test, the trouble of having no way to its next stop lasts exactly as
// long as no road leads there: the last piece of the gap laid ends it at once, the piece taken up brings it back.
TEST_F(RouteTest, NoWayToTheNextStopLastsExactlyWhileNoRoadLeadsThere) {
    layRoadAlong({{20, kRow}, {21, kRow}});
    layRoadAlong({{30, kRow}, {31, kRow}});
    std::vector<Cell> gap;
    for (int i = 22; i <= 28; ++i) gap.push_back({i, kRow});
    layRoadAlong(gap);
    Bus& bus = placeBus({20, kRow});
    giveRoute(bus, {{21, kRow}, {31, kRow}});
    ASSERT_TRUE(h.stepUntil(2000, [&] { return bus.reached == 1 && bus.noway == 1; }));
    const unsigned noWay = troubleBit(BusTrouble::NoWayToNextStop);
    constexpr Cell kLast{29, kRow};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Just after a failed request, so the bus asks again only 90 steps later.
        ASSERT_TRUE(h.stepUntil(200, [&] { return bus.timer(Bus::PathRequest) == 90; }));
        h.step(1);
        EXPECT_NE(troublesOf(h.game(), bus) & noWay, 0u);
        ASSERT_TRUE(qv::layRoad(h.game(), kLast).done());
        EXPECT_EQ(troublesOf(h.game(), bus) & noWay, 0u) << "the road laid ends it";
        h.step(1);
        EXPECT_EQ(troublesOf(h.game(), bus) & noWay, 0u);
        ASSERT_TRUE(qv::removeRoad(h.game(), kLast).done());
        EXPECT_NE(troublesOf(h.game(), bus) & noWay, 0u) << "the road taken up brings it back";
        ASSERT_EQ(bus.noway, 1) << "the bus has not asked again meanwhile";
    }
}

// `timedistance` counts route ticks from taking a goal; a new goal starts it at 0 again.
TEST_F(RouteTest, TripTimeCountsRouteTicksSinceTheGoalWasTaken) {
    layStraightRoad();
    Bus& bus = placeBus({kWestEnd, kRow});
    giveRoute(bus, {{kEastEnd, kRow}});
    ASSERT_TRUE(h.stepUntil(200, [&] { return bus.goal().x == gridCentre({kEastEnd, kRow}).x; }));
    EXPECT_EQ(bus.timedistance, 0);
    h.step(120);
    EXPECT_EQ(bus.timedistance, 1);
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.pathPosition() == 1; }));
    // 90 steps of waiting and 750 grid pixels at 0.8 a step make about 8 ticks.
    EXPECT_GE(bus.timedistance, 7);
    EXPECT_LE(bus.timedistance, 9);
}

}  // namespace
}  // namespace qv::test
