// Buses on the road: speed control on cracks and behind blockers, the give-up, and traffic that must never
// jam for good, head-on on one road and through a junction with working lights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "art/catalog.h"
#include "bus_fixture.h"
#include "roads/crack.h"
#include "roads/road_actions.h"

namespace qv::test {
namespace {

class DrivingTest : public BusTest {
protected:
    // Steps until the bus's jam counter leaves 30 and returns the step that happened in.
    long firstBlockedTick(Bus& bus) {
        EXPECT_TRUE(h.stepUntil(3000, [&] { return bus.error < 30; }));
        return h.game().steps();
    }
};

// Round the corners of an L-shaped road and back, a bus takes its heading class from its heading of the step
// before, every step: the picture's frame, the class the look-ahead uses and the collision shape all turn with it.
TEST_F(DrivingTest, ABusTakesItsHeadingClassAfreshAtEveryTurn) {
    layStraightRoad();
    std::vector<Cell> down;
    for (int j = kRow + 1; j <= kRow + 8; ++j) down.push_back({kEastEnd, j});
    layRoadAlong(down);
    Bus& bus = placeBus({kWestEnd, kRow});
    giveRoute(bus, {{kWestEnd + 1, kRow}, {kEastEnd, kRow + 8}});
    const auto classOf = [](double heading) {
        const double turned = std::fmod(std::fmod(heading, 360) + 360, 360);
        return static_cast<int>(std::lround(turned / 90)) % 4;
    };
    std::set<int> seen;
    for (int n = 0; n < 4000; ++n) {
        const double before = bus.heading;
        h.step(1);
        if (bus.broken == 1) continue;
        const int q = classOf(before);
        ASSERT_EQ(bus.moving, q + 1) << "heading " << before << " at step " << h.game().steps();
        ASSERT_EQ(bus.frame, q);
        ASSERT_EQ(bus.mask(), art::busShape(q));
        seen.insert(q);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3})) << "the bus drove both legs both ways";
}

// A bus that finds another standing in its lane stops behind it, keeping its place on the path; after 32
// blocked ticks of 60 steps it turns round and heads for stop 1 again.
TEST_F(DrivingTest, ABusHeldUp32TicksGivesUp) {
    layStraightRoad();
    Bus& blocker = placeBus({25, kRow});  // no route: its requests fail and it stays where it was put
    Bus& bus = placeBus({kWestEnd, kRow});
    giveRoute(bus, {{21, kRow}, {29, kRow}});
    const long first = firstBlockedTick(bus);
    EXPECT_EQ(bus.error, 29);
    EXPECT_EQ(bus.pathSpeed(), 0);
    EXPECT_EQ(bus.moving, 1);
    EXPECT_GT(bus.pathPosition(), 0);
    EXPECT_LT(bus.pathPosition(), 1);
    ASSERT_TRUE(h.stepUntil(32 * 60, [&] { return bus.error == 30; }));
    EXPECT_EQ(h.game().steps() - first, 31 * 60) << "the give-up comes on the 32nd blocked tick";
    EXPECT_EQ(bus.heading, 180);
    EXPECT_EQ(bus.moving, 3);
    EXPECT_EQ(bus.reached, 0);
    EXPECT_EQ(bus.goal().x, bus.stop(1).x);
    EXPECT_EQ(bus.timer(Bus::PathRequest), 10);
    EXPECT_FALSE(bus.follower.following());
    EXPECT_EQ(blocker.position().x, gridCentre({25, kRow}).x) << "nothing pushed the blocker";
}

// When the bus in front drives off, the one behind starts from 0 and gains 0.02 a step up to its top speed.
TEST_F(DrivingTest, AHeldBusSpeedsUpBy002AStepWhenTheWayClears) {
    layStraightRoad();
    Bus& front = placeBus({25, kRow});
    Bus& bus = placeBus({kWestEnd, kRow});
    giveRoute(bus, {{29, kRow}});
    firstBlockedTick(bus);
    giveRoute(front, {{kEastEnd, kRow}});
    ASSERT_TRUE(h.stepUntil(600, [&] { return bus.pathSpeed() > 0; }));
    std::vector<double> speeds{bus.pathSpeed()};
    for (int n = 0; n < 45; ++n) {
        h.step();
        speeds.push_back(bus.pathSpeed());
    }
    EXPECT_NEAR(speeds[0], 0.02, 1e-9);
    for (std::size_t n = 0; n + 1 < speeds.size() && speeds[n] < 0.79; ++n)
        EXPECT_NEAR(speeds[n + 1] - speeds[n], 0.02, 1e-9) << "step " << n;
    EXPECT_EQ(speeds.back(), 0.8);
}

// Only a hand-edited save can hold a bus with `stopped`: it then runs at 1.3 whatever is in its way, until
// timer 10 clears the flag and restores its patience.
TEST_F(DrivingTest, AStoppedBusRunsAtAFixedSpeedUntilTimer10ClearsIt) {
    layStraightRoad();
    placeBus({25, kRow});
    Bus& bus = placeBus({kWestEnd, kRow});
    giveRoute(bus, {{29, kRow}});
    h.step(200);
    bus.stopped = 1;
    bus.error = 3;
    bus.setTimer(Bus::ClearStopped, 400);
    for (int n = 0; n < 399; ++n) {
        h.step();
        ASSERT_EQ(bus.pathSpeed(), 1.3) << "step " << n;
    }
    h.step();
    EXPECT_EQ(bus.stopped, 0);
    EXPECT_EQ(bus.error, 30);
}

// On a crack a bus slows by 0.02 a step to just below 0.3 and keeps that until the crack is behind it.
TEST_F(DrivingTest, ACrackSlowsABusToACrawlAndItSpeedsUpAfterwards) {
    layStraightRoad();
    h.run("create ManualCrackPlacer");
    h.leftClickCell({25, kRow});
    h.run("destroy ManualCrackPlacer");
    ASSERT_EQ(cracks(), 1);
    Bus& bus = placeBus({kWestEnd, kRow});
    giveRoute(bus, {{kEastEnd, kRow}});
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.repedesnel == 1; }));
    double slowest = bus.pathSpeed();
    double previous = bus.pathSpeed();
    while (bus.repedesnel == 1) {
        h.step();
        if (bus.repedesnel == 1) {
            EXPECT_LE(bus.pathSpeed(), previous);
            EXPECT_GE(previous - bus.pathSpeed(), 0);
            EXPECT_LE(previous - bus.pathSpeed(), 0.02 + 1e-9);
        }
        previous = bus.pathSpeed();
        slowest = std::min(slowest, bus.pathSpeed());
    }
    EXPECT_LT(slowest, 0.3);
    EXPECT_GE(slowest, 0.28 - 1e-9);
    EXPECT_GT(cellOfGrid(bus.position()).i, 25 - 1) << "it crawled over the crack's cell";
    ASSERT_TRUE(h.stepUntil(60, [&] { return bus.repedesnel == 0; }));
    EXPECT_EQ(bus.pathSpeed(), 0.8);
}

// A bus held up by a bus that explodes drives off in that very step.
TEST_F(DrivingTest, ABusHeldUpByABusThatExplodesDrivesOffAtOnce) {
    layStraightRoad();
    Bus& front = placeBus({25, kRow});  // no route: it stays where it was put
    Bus& bus = placeBus({kWestEnd, kRow});
    giveRoute(bus, {{29, kRow}});
    firstBlockedTick(bus);
    front.service1 = 0;  // worn out: it explodes at a later upkeep tick
    ASSERT_TRUE(h.stepUntil(600, [&] { return h.game().room.count<Bus>() == 1; }));
    EXPECT_NEAR(bus.pathSpeed(), 0.02, 1e-9);
    h.step(1);
    EXPECT_NEAR(bus.pathSpeed(), 0.04, 1e-9);
}

// A bus driving over a crack feels it no more from the step after it is repaired, though it drives on over it.
TEST_F(DrivingTest, ABusOnACrackFeelsItNoMoreOnceItIsRepaired) {
    layStraightRoad();
    const Cell cracked{25, kRow};
    addCrack(h.game(), cracked);
    Bus& bus = placeBus({kWestEnd, kRow});
    giveRoute(bus, {{kEastEnd, kRow}});
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.repedesnel == 1; }));
    h.step(3);
    ASSERT_EQ(bus.repedesnel, 1) << "still on it";
    const double x = bus.x;
    ASSERT_TRUE(repairCrack(h.game(), cracked).done());
    h.step(1);
    EXPECT_NE(bus.repedesnel, 1);
    EXPECT_GT(bus.x, x) << "it drove on";
}

// A bus standing still feels a crack made under it from the next step on, and no longer once it is repaired.
TEST_F(DrivingTest, ABusStandingStillFeelsCracksComeAndGo) {
    layStraightRoad();
    const Cell under{25, kRow};
    Bus& bus = placeBus(under);  // no route: it stays where it was put
    h.step(60);
    const double standsAtX = bus.x, standsAtY = bus.y;
    ASSERT_EQ(bus.repedesnel, 0) << "at its top speed on a clear road";
    for (int round = 0; round < 2; ++round) {
        addCrack(h.game(), under);
        h.step(1);
        EXPECT_EQ(bus.repedesnel, 1) << "round " << round;
        ASSERT_TRUE(repairCrack(h.game(), under).done());
        h.step(1);
        EXPECT_NE(bus.repedesnel, 1) << "round " << round;
    }
    EXPECT_EQ(bus.x, standsAtX);
    EXPECT_EQ(bus.y, standsAtY);
}

// Two buses driving toward each other on one road keep to their lanes and pass, lap after lap.
TEST_F(DrivingTest, BusesMeetingHeadOnPassEachOther) {
    layStraightRoad();
    // So long a run takes more than a tank: the fuel point lies just off the road.
    layRoadAlong({cellOfGrid(kFuelPoint)});
    Bus& west = placeBus({kWestEnd, kRow});
    Bus& east = placeBus({kEastEnd, kRow});
    giveRoute(west, {{kEastEnd, kRow}, {kWestEnd, kRow}});
    giveRoute(east, {{kWestEnd, kRow}, {kEastEnd, kRow}});
    stepRecordingArrivals(20000);
    for (const Bus* b : {&west, &east}) {
        EXPECT_GE(arrivals[b].size(), 14u);
        ASSERT_FALSE(arrivals[b].empty());
        EXPECT_GT(arrivals[b].back().step, h.game().steps() - 2000) << "still driving at the end";
    }
}

// A crossing with a working light and four buses driving through it along both roads, both ways.
TEST_F(DrivingTest, FourBusesThroughALitJunctionKeepCompletingLaps) {
    // The crossing and its four arms all lie in the home view, clear of the side buttons.
    constexpr Cell kCrossing{23, 28};
    constexpr int kReach = 4;
    std::vector<Cell> across, down;
    for (int k = -kReach; k <= kReach; ++k) {
        across.push_back({kCrossing.i + k, kCrossing.j});
        if (k != 0) down.push_back({kCrossing.i, kCrossing.j + k});
    }
    layRoadAlong(across);
    layRoadAlong(down);
    ASSERT_EQ(road(kCrossing), 16);
    placeLight(kCrossing);
    clickButton(kTrafficLightButton);
    ASSERT_EQ(lights(), 1);
    const Cell west{kCrossing.i - kReach, kCrossing.j}, east{kCrossing.i + kReach, kCrossing.j},
        north{kCrossing.i, kCrossing.j - kReach}, south{kCrossing.i, kCrossing.j + kReach};
    Bus& a = placeBus(west);
    Bus& b = placeBus(east);
    Bus& c = placeBus(north);
    Bus& d = placeBus(south);
    giveRoute(a, {east, west});
    giveRoute(b, {west, east});
    giveRoute(c, {south, north});
    giveRoute(d, {north, south});
    // The light really holds them now and then: a bus standing on its way with the light's zone just ahead.
    auto heldByTheLight = [&](const Bus& bus) {
        static constexpr Point kAhead[] = {{0, 0}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        const Point u = kAhead[static_cast<int>(bus.moving)];
        const double look = bus.model().blockLookAhead;
        const Box ahead = bus.collisionBox(h.game().sprites(), u.x * look, u.y * look);
        return bus.pathSpeed() == 0 && h.game().room.overlappingBox<TrafficLight>(ahead) != nullptr;
    };
    int heldSteps = 0;
    for (int n = 0; n < 20000; ++n) {
        stepRecordingArrivals(1);
        for (const Bus* bus : {&a, &b, &c, &d}) heldSteps += heldByTheLight(*bus) ? 1 : 0;
    }
    EXPECT_GT(heldSteps, 1000);
    for (const Bus* bus : {&a, &b, &c, &d}) {
        EXPECT_GE(arrivals[bus].size(), 8u);
        ASSERT_FALSE(arrivals[bus].empty());
        EXPECT_GT(arrivals[bus].back().step, h.game().steps() - 3000) << "still driving at the end";
    }
}

}  // namespace
}  // namespace qv::test
