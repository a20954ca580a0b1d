// Boarding and fares: what a bus standing on a stop point takes by its model and the station's orientation,
// what it pays for its time under way, coins and sound, the latch that allows one boarding per visit, and the
// activity counter the calls keep fresh.
#include <gtest/gtest.h>

#include <string>

#include "art/sounds.h"
#include "buses/bus.h"
#include "buses/bus_models.h"
#include "buses/bus_selector.h"
#include "station_fixture.h"
#include "stations/boarding.h"
#include "world/effects.h"

namespace qv::test {
namespace {

class BoardingTest : public StationTest {
protected:
    // Station A (row 0) on an up-down street, station B (row 1) on a left-right one.
    static constexpr Cell kStationA{15, 15}, kStationB{15, 25};
    void SetUp() override {
        StationTest::SetUp();
        layLine({15, 11}, 0, 1, 9);
        layLine({11, 25}, 1, 0, 9);
        placeStation(kStationA);
        placeStation(kStationB);
        clickButton(kStationButton);
        ASSERT_NE(stationOn(kStationA), nullptr);
        ASSERT_NE(stationOn(kStationB), nullptr);
    }
    static Cell stationCell(StationOrientation o) { return o == StationOrientation::A ? kStationA : kStationB; }
    static int rowOf(StationOrientation o) { return o == StationOrientation::A ? 0 : 1; }

    // A bus standing exactly on the stop point at the end of its path, as one that has just arrived does. The
    // model, fuel and trip time are the case's, so it is set down there rather than driven.
    Bus& busAtStop(Cell c, double model, double timedistance, double gas = 250, double pathPosition = 1) {
        const Point stop = pathPoint(c);
        Bus& bus = game().room.create<Bus>(game(), stop.x, stop.y);
        bus.type = model;
        bus.timedistance = timedistance;
        bus.gaslevel = gas;
        bus.passengers = kEarlierLoad;
        bus.setPathPosition(pathPosition);
        return bus;
    }
    int coins() { return game().room.first<Effects>()->above.count(); }

    static constexpr double kEarlierLoad = 99;
};

struct FareCase {
    const char* name;
    double model;
    StationOrientation orientation;
    double waiting;
    double ticks;  // the bus's `timedistance`
    double gas;
    bool boards;   // the call counts: the activity counter is refreshed and the latch may close
    double taken;
    double fare;
};

class FareTest : public BoardingTest, public ::testing::WithParamInterface<FareCase> {};

constexpr StationOrientation A = StationOrientation::A;
constexpr StationOrientation B = StationOrientation::B;

const FareCase kFareCases[] = {
    {"Model1AtAWithSevenWaitingAfterSixTicks", 1, A, 7, 6, 250, true, 2, 2400},
    {"Model1AtBTakesAllSeven", 1, B, 7, 6, 250, true, 7, 8400},
    {"Model4AtAFillsItsTwenty", 4, A, 25, 3, 250, true, 20, 12000},
    {"Model6AtBTakesSixtyFive", 6, B, 100, 2, 250, true, 65, 26000},
    {"SameStationTwiceInARowPaysNothing", 2, A, 3, 0, 250, true, 3, 0},
    {"NoFuelNoFareYetTheyBoard", 1, A, 7, 6, 0, true, 2, 0},
    {"NobodyWaiting", 3, B, 0, 5, 250, true, 0, 0},
    {"ModelZeroBoardsNobody", 0, A, 7, 6, 250, false, 0, 0},
    {"ModelNineBoardsNobody", 9, B, 7, 6, 250, false, 0, 0},
    {"AFractionalModelBoardsNobody", 2.5, A, 7, 6, 250, false, 0, 0},
};

TEST_P(FareTest, TakesUpToTheLoadAndPaysTwoHundredAPassengerATick) {
    const FareCase& k = GetParam();
    auto& r = row(rowOf(k.orientation));
    r[station_col::Waiting] = k.waiting;
    r[station_col::Activity] = 20;
    const double money = h.g().money;
    const int coinsBefore = coins();
    Bus& bus = busAtStop(stationCell(k.orientation), k.model, k.ticks, k.gas);
    h.step();

    const bool paid = k.boards && k.taken > 0 && k.gas > 0;
    EXPECT_EQ(r[station_col::Waiting], k.waiting - k.taken);
    EXPECT_EQ(r[station_col::Activity], k.boards ? 50 : 20);
    EXPECT_EQ(h.g().money - money, k.fare);
    EXPECT_EQ(bus.faremoney, k.fare);
    EXPECT_EQ(bus.passengers, paid ? k.taken : kEarlierLoad) << "an unpaid call leaves the earlier load";
    EXPECT_EQ(coins() - coinsBefore, paid ? 20 : 0);
    if (paid) {
        EXPECT_EQ(h.audio().last(), art::sd_coin);
    }
    EXPECT_EQ(stationOn(stationCell(k.orientation))->ottabusz, k.boards && k.taken > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FareTest, ::testing::ValuesIn(kFareCases),
                         [](const auto& info) { return std::string{info.param.name}; });

// The halls of orientation A hold what the bus panel shows as the model's capacity; B loads its own amounts.
TEST_F(BoardingTest, EveryModelTakesItsLoadAtBothOrientations) {
    constexpr std::array<std::array<double, 2>, 8> kExpected{
        {{2, 20}, {4, 30}, {4, 40}, {20, 50}, {7, 55}, {10, 65}, {5, 60}, {7, 50}}};
    for (const BusModel& m : kBusModels) {
        EXPECT_EQ(stationLoad(m.type, A), m.capacity) << m.name;
        for (const StationOrientation o : {A, B}) {
            SCOPED_TRACE(std::string(m.name) + (o == A ? " at A" : " at B"));
            auto& r = row(rowOf(o));
            r[station_col::Waiting] = 100;
            stationOn(stationCell(o))->ottabusz = 0;
            Bus& bus = busAtStop(stationCell(o), m.type, 1);
            h.step();
            EXPECT_EQ(100 - r[station_col::Waiting], kExpected[static_cast<std::size_t>(m.type - 1)][o == A ? 0 : 1]);
            game().room.remove(bus);
        }
    }
}

// However long a bus stands at the end of its path it boards once; leaving the end of the path opens the latch.
TEST_F(BoardingTest, TheLatchAllowsOneBoardingPerVisit) {
    auto& r = row(0);
    r[station_col::Waiting] = 30;
    Bus& bus = busAtStop(kStationA, 1, 2);
    bus.setTimer(Bus::RouteTick, 0);  // it stands there as long as the test likes
    h.step(200);
    EXPECT_EQ(r[station_col::Waiting], 28);
    EXPECT_EQ(bus.faremoney, 800);

    bus.setPathPosition(0.5);
    h.step();
    EXPECT_EQ(stationOn(kStationA)->ottabusz, 0);
    EXPECT_EQ(r[station_col::Waiting], 28) << "on the stop point mid-path nobody boards";
    bus.setPathPosition(1);
    h.step(5);
    EXPECT_EQ(r[station_col::Waiting], 26);
    EXPECT_EQ(bus.faremoney, 1600);
}

// A station whose latch comes back closed from a save boards nobody until its bus leaves the end of its path.
TEST_F(BoardingTest, AClosedLatchWaitsForTheBusToLeave) {
    row(0)[station_col::Waiting] = 7;
    Station& station = *stationOn(kStationA);
    station.ottabusz = 1;
    Bus& bus = busAtStop(kStationA, 1, 6);
    bus.setTimer(Bus::RouteTick, 0);
    h.step(10);
    EXPECT_EQ(row(0)[station_col::Waiting], 7);
    EXPECT_EQ(station.ottabusz, 1);
    bus.setPathPosition(0);
    h.step();
    bus.setPathPosition(1);
    h.step();
    EXPECT_EQ(row(0)[station_col::Waiting], 5);
}

// A bus passing over the stop point keeps the station alive; a bus anywhere else is no call at all.
TEST_F(BoardingTest, OnlyTheStopPointCountsAndMidPathItOnlyRefreshesTheCounter) {
    auto& r = row(0);
    r[station_col::Waiting] = 7;
    r[station_col::Activity] = 20;
    Bus& near = busAtStop(kStationA, 1, 6);
    near.x += 0.5;  // on the cell's grid-space centre, where a bus put down there stands
    h.step();
    EXPECT_EQ(r[station_col::Activity], 20);
    EXPECT_EQ(r[station_col::Waiting], 7);
    game().room.remove(near);
    busAtStop(kStationA, 1, 6, 250, 0.4);
    h.step();
    EXPECT_EQ(r[station_col::Activity], 50);
    EXPECT_EQ(r[station_col::Waiting], 7);
}

// Two buses on one stop point: the one made first counts as the nearest and is the only one served.
TEST_F(BoardingTest, OfTwoBusesOnTheStopOnlyTheNearestIsServed) {
    row(0)[station_col::Waiting] = 30;
    Bus& first = busAtStop(kStationA, 1, 1);
    Bus& second = busAtStop(kStationA, 4, 1);
    for (Bus* b : {&first, &second}) b->setTimer(Bus::RouteTick, 0);
    h.step(20);
    EXPECT_EQ(first.faremoney, 400);
    EXPECT_EQ(second.faremoney, 0);
    EXPECT_EQ(row(0)[station_col::Waiting], 28);
}

TEST_F(BoardingTest, TheActivityCounterRunsDownEverySixtyStepsAndStopsAtZero) {
    auto& r = row(0);
    const Station& station = *stationOn(kStationA);
    ASSERT_EQ(r[station_col::Activity], 50);
    const double untilTick = station.timer(Station::kActivityTimer);
    ASSERT_GE(untilTick, 1);
    h.step(static_cast<int>(untilTick));
    EXPECT_EQ(r[station_col::Activity], 49);
    h.step(60);
    EXPECT_EQ(r[station_col::Activity], 48);
    r[station_col::Activity] = 1;
    h.step(120);
    EXPECT_EQ(r[station_col::Activity], 0);
}

// The whole way through the game's own pieces: a bus put down by the BusPlacer, routed to the station in the
// route editor, drives there and pays for exactly the ticks it was under way.
TEST_F(BoardingTest, ABusThatDrivesToTheStationPaysForItsTrip) {
    constexpr Cell kBusCell{15, 19};
    h.run("create BusPlacer");
    clickCell(kBusCell);
    h.run("destroy BusPlacer");
    Bus* bus = game().room.first<Bus>();
    ASSERT_NE(bus, nullptr);
    clickCell(kBusCell);
    ASSERT_EQ(bus->selected, 1);
    h.leftClickScreen(kRouteEditorControl.centre);
    clickCell(kStationA);
    h.leftClickScreen(kRouteEditorControl.centre);
    ASSERT_EQ(bus->localstops, 1);
    row(0)[station_col::Waiting] = 7;
    const double money = h.g().money;
    ASSERT_TRUE(h.stepUntil(3000, [&] { return h.g().money != money; })) << "the bus never boarded";
    EXPECT_EQ(bus->x, pathPoint(kStationA).x);
    EXPECT_EQ(bus->y, pathPoint(kStationA).y);
    EXPECT_GT(bus->timedistance, 0);
    EXPECT_EQ(h.g().money - money, 200 * 2 * bus->timedistance);
    EXPECT_EQ(bus->faremoney, h.g().money - money);
    EXPECT_EQ(bus->passengers, 2);
    EXPECT_EQ(row(0)[station_col::Waiting], 5);
    EXPECT_EQ(h.audio().last(), art::sd_coin);
}

}  // namespace
}  // namespace qv::test
