// Upkeep of a bus in play: fuel use and wear, running dry and refuelling, service, parking in the garage stands,
// the start from a stand, breakdowns, Page Down, and the loss of a worn-out bus with everything it held.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "art/catalog.h"
#include "art/sounds.h"
#include "bus_fixture.h"
#include "buses/bus_selector.h"
#include "buses/bus_upkeep.h"
#include "buses/route_marker.h"
#include "platform/input.h"
#include "roads/crack_spawner.h"
#include "world/coords.h"
#include "world/explosion.h"
#include "world/fuel_kinds.h"

namespace qv::test {
namespace {

template <std::size_t N>
bool isPickTimes(double figure, const std::array<double, N>& values, double factor) {
    return std::any_of(values.begin(), values.end(), [&](double v) { return std::abs(figure - v * factor) < 1e-9; });
}

class UpkeepTest : public BusTest {
protected:
    static constexpr Cell kFuelCell{23, 26};
    static constexpr Cell kGarageCell{21, 29};
    static constexpr Cell kEastStop{29, kRow}, kWestStop{24, kRow};
    static constexpr Cell kStart{25, kRow};

    // Cracks would change the figures under test; the tests that want one lay it themselves.
    void SetUp() override {
        BusTest::SetUp();
        h.game().room.removeAll<CrackSpawner>();
        h.step(1);
    }

    // The straight road with the fuel point just below it and a road down to the garage point.
    void layDepot() {
        layStraightRoad();
        layRoadAlong({kFuelCell});
        layRoadAlong({{21, 26}, {21, 27}, {21, 28}, kGarageCell});
        ASSERT_EQ(cellOfGrid(kFuelPoint), kFuelCell);
        ASSERT_EQ(cellOfGrid(kGaragePoint), kGarageCell);
    }
    // A bus put down on the road, selected by a click and given a route of two stops.
    Bus& selectedBusOnRoute() {
        Bus& bus = placeBus(kStart);
        h.step(2);
        h.leftClickCell(kStart);
        EXPECT_EQ(bus.selected, 1);
        giveRoute(bus, {kEastStop, kWestStop});
        return bus;
    }

    static bool onItsWay(const Bus& b) { return b.pathPosition() > 0 && b.pathPosition() < 1; }
    static bool standsOn(const Bus& b, Point p) { return b.x == p.x && b.y == p.y; }
    // Steps up to the moment just before a 60-step upkeep tick that finds the bus on its way.
    void untilUpkeepTickOnItsWay(Bus& b) {
        ASSERT_TRUE(h.stepUntil(3000, [&] { return b.timer(Bus::Upkeep) == 1 && onItsWay(b); }));
    }
    bool exists(const Bus* b) {
        bool found = false;
        h.game().room.each<Bus>([&](Bus& x) { found = found || &x == b; });
        return found;
    }

    bool showing(SpriteId status) {
        const std::vector<SpriteId> shown = statusShown();
        return std::find(shown.begin(), shown.end(), status) != shown.end();
    }
    int lampFrame(SpriteId lamp) {
        for (const DrawCommand& c : frame())
            if (c.layer == Layer::Screen && c.sprite == lamp) return c.frame;
        return -1;
    }
    void takeEveryStand() {
        for (int k = 1; k <= kGarageStands; ++k) garageStandFlag(h.g(), k) = 2;
    }
};

TEST_F(UpkeepTest, DrivingBurnsTheModelsFuelAndAWornBusBurnsMore) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    struct Case {
        double type, condition, factor;
    };
    const std::vector<Case> cases{
        {1, 100, 1}, {1, 45, 2}, {1, 9, 3.5}, {2, 60, 1},  {3, 100, 1}, {4, 49, 2},
        {5, 100, 1}, {6, 5, 3.5}, {7, 100, 1}, {7, 30, 2}, {8, 100, 1}, {8, 8, 3.5},
    };
    for (const Case& c : cases) {
        bus.type = c.type;
        bus.service1 = c.condition;
        bus.gaslevel = kFullTank;
        untilUpkeepTickOnItsWay(bus);
        const double age = bus.age;
        h.step(1);
        const BusModel& m = *busModel(c.type);
        EXPECT_TRUE(isPickTimes(bus.consump, m.fuelPerMinute, c.factor))
            << "model " << c.type << " at " << c.condition << " burns " << bus.consump;
        EXPECT_NEAR(kFullTank - bus.gaslevel, bus.consump, 1e-9) << "the tank pays the figure shown";
        EXPECT_TRUE(isPickTimes(c.condition - bus.service1, m.wearPerFuelTick, 1)) << "model " << c.type;
        EXPECT_EQ(bus.age, age + 40) << "40 of wear in money units for each tick of driving";
    }
}

TEST_F(UpkeepTest, AStandingBusBurnsNothingButACrackUnderItWearsItAndRaisesTheFigure) {
    layDepot();
    Bus& bus = placeBus(kStart);  // no route: it stands where it was put down
    h.step(130);
    ASSERT_FALSE(onItsWay(bus));
    EXPECT_EQ(bus.consump, 0);
    EXPECT_EQ(bus.gaslevel, 250) << "a new bus's tank";
    EXPECT_EQ(bus.service1, 100);
    EXPECT_EQ(bus.age, 0);

    addCrack(h.game(), kStart);
    struct Case {
        double condition, factor;  // factor 0: the figure is not raised
    };
    for (const Case& c : std::vector<Case>{{100, 0}, {99, 2}, {49, 3}, {9, 4}}) {
        bus.service1 = c.condition;
        ASSERT_TRUE(h.stepUntil(61, [&] { return bus.timer(Bus::Upkeep) == 1; }));
        h.step(1);
        if (c.factor == 0) EXPECT_EQ(bus.consump, 0) << "just serviced";
        else EXPECT_TRUE(isPickTimes(bus.consump, bus.model().fuelPerMinute, c.factor)) << c.condition;
        EXPECT_TRUE(isPickTimes(c.condition - bus.service1, std::array<double, 3>{0.1, 0.5, 0.7}, 1));
        EXPECT_EQ(bus.gaslevel, 250) << "the tank is not charged with the crack's figure";
    }
}

TEST_F(UpkeepTest, ABusHeldBehindAnotherShowsTheJamFigure) {
    layDepot();
    Bus& ahead = placeBus({24, kRow});
    Bus& behind = placeBus({23, kRow});
    giveRoute(behind, {kEastStop});
    // The bus behind drives east into the one standing ahead and waits there.
    ASSERT_TRUE(h.stepUntil(2000, [&] { return behind.blocked(h.game()) && onItsWay(behind); }));
    ASSERT_TRUE(h.stepUntil(61, [&] { return behind.timer(Bus::Upkeep) == 1; }));
    h.step(1);
    EXPECT_TRUE(isPickTimes(behind.consump, behind.model().jamFuelFigure, 1)) << behind.consump;
    EXPECT_EQ(ahead.consump, 0);
}

TEST_F(UpkeepTest, AnEmptyTankSendsTheBusToTheFuelPointWhereItWaitsForStockAndRefuels) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    bus.gaslevel = 3;
    h.g().gasoline = 0;
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.reached == 100; })) << "dry, it turns to the fuel point";
    EXPECT_LE(bus.gaslevel, 0);
    EXPECT_EQ(bus.goal().x, kFuelPoint.x);
    EXPECT_EQ(bus.goal().y, kFuelPoint.y);
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.pathPosition() == 1; }));
    EXPECT_TRUE(standsOn(bus, kFuelPoint));
    h.step(1);
    EXPECT_TRUE(showing(art::spr_nofuel_01));

    // With no refill in stock it waits, testing again every 120 steps.
    h.step(600);
    EXPECT_TRUE(standsOn(bus, kFuelPoint));
    EXPECT_LE(bus.gaslevel, 0);
    EXPECT_TRUE(showing(art::spr_nofuel_01));
    EXPECT_EQ(bus.reached, 100);

    h.g().gasoline = 1;  // the last refill in stock still fills the tank
    h.g().diesel = 5;    // another kind's stock is no help
    ASSERT_TRUE(h.stepUntil(121, [&] { return bus.gaslevel > 0; }));
    EXPECT_EQ(bus.gaslevel, kFullTank);
    EXPECT_EQ(h.g().gasoline, 0);
    EXPECT_EQ(h.g().diesel, 5);
    EXPECT_EQ(bus.reached, 0);
    EXPECT_EQ(bus.pathPosition(), 0);
    EXPECT_FALSE(showing(art::spr_nofuel_01));
    // The next tick takes stop 1 again, and the bus drives its lap.
    ASSERT_TRUE(h.stepUntil(400, [&] { return onItsWay(bus); }));
    EXPECT_EQ(bus.goal().x, gridCentre(kEastStop).x);
}

TEST_F(UpkeepTest, ARefillInStockShowsTheFuellingMessageOnce) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    bus.gaslevel = 3;
    h.g().gasoline = 4;
    ASSERT_TRUE(h.stepUntil(6000, [&] { return bus.gaslevel == kFullTank; }));
    h.step(1);
    EXPECT_EQ(h.g().gasoline, 3);
    EXPECT_TRUE(showing(art::spr_fueling_01));
    ASSERT_TRUE(h.stepUntil(400, [&] { return onItsWay(bus); }));
    EXPECT_FALSE(showing(art::spr_fueling_01));
}

TEST_F(UpkeepTest, WithNoRoadToTheFuelPointTheDryBusSaysThereIsNoWay) {
    layStraightRoad();
    Bus& bus = selectedBusOnRoute();
    bus.gaslevel = 3;
    ASSERT_TRUE(h.stepUntil(4000, [&] { return bus.reached == 100 && bus.path != 0; }));
    h.step(1);
    EXPECT_TRUE(showing(art::spr_no_way_01));
    EXPECT_EQ(lampFrame(art::spr_lamp_03), static_cast<int>(bus.villog)) << "the fuel lamp blinks";
}

TEST_F(UpkeepTest, WithNoRoadToTheGarageTheReturnedBusSaysThereIsNoWay) {
    layStraightRoad();
    Bus& bus = selectedBusOnRoute();
    h.leftClickScreen(kReturnControl.centre);
    EXPECT_TRUE(showing(art::spr_service_tag_01));
    ASSERT_TRUE(h.stepUntil(300, [&] { return bus.path != 0; }));
    h.step(1);
    EXPECT_TRUE(showing(art::spr_no_way_02));
    EXPECT_FALSE(showing(art::spr_service_tag_01));
    EXPECT_EQ(bus.servicesent, 1) << "no service where it stands";
}

TEST_F(UpkeepTest, PageDownWearsTheSelectedBusByTenAndItsLampsBlink) {
    layDepot();
    Bus& other = placeBus({22, kRow});
    Bus& bus = selectedBusOnRoute();
    for (int k = 0; k < 6; ++k) h.key(key::PageDown);
    EXPECT_EQ(bus.service1, 40);
    EXPECT_EQ(other.service1, 100) << "only the selected bus";
    h.step(1);
    EXPECT_EQ(lampFrame(art::spr_lamp_02), static_cast<int>(bus.villog));
    EXPECT_EQ(lampFrame(art::spr_lamp_01), 0);
    // The blink phase flips at every upkeep tick, and the lamp with it.
    const double phase = bus.villog;
    ASSERT_TRUE(h.stepUntil(61, [&] { return bus.villog != phase; }));
    h.step(1);
    EXPECT_EQ(lampFrame(art::spr_lamp_02), static_cast<int>(bus.villog));
    for (int k = 0; k < 3; ++k) h.key(key::PageDown);
    h.step(1);
    EXPECT_EQ(lampFrame(art::spr_lamp_01), static_cast<int>(bus.villog));
}

TEST_F(UpkeepTest, ServiceAndContinueServicesTheBusAtTheGarageWithTheEngineSound) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    bus.service1 = 40;
    ASSERT_TRUE(h.stepUntil(1000, [&] { return onItsWay(bus); }));
    h.leftClickScreen(kServiceContinueControl.centre);
    EXPECT_EQ(bus.servicesent, 1);
    EXPECT_EQ(bus.parking, 0);
    ASSERT_TRUE(h.stepUntil(3000, [&] { return standsOn(bus, kGaragePoint) && bus.pathPosition() == 1; }));
    EXPECT_LT(bus.service1, 40) << "still worn on arrival";
    const int plays = h.audio().plays();
    ASSERT_TRUE(h.stepUntil(121, [&] { return bus.service1 == 100; }));
    EXPECT_EQ(h.audio().last(), art::sd_bus);
    EXPECT_GT(h.audio().plays(), plays);
    EXPECT_EQ(bus.servicesent, 0);
    EXPECT_EQ(bus.reached2, 0);
    EXPECT_EQ(bus.parking, 0);
    EXPECT_EQ(bus.localstops, 2) << "it keeps its route";
    // It drives on 240 steps later.
    h.step(230);
    EXPECT_TRUE(standsOn(bus, kGaragePoint));
    ASSERT_TRUE(h.stepUntil(100, [&] { return !standsOn(bus, kGaragePoint); }));
    h.step(1);
    EXPECT_EQ(lampFrame(art::spr_lamp_02), 0) << "serviced";
}

TEST_F(UpkeepTest, ReturnedBusesParkInTheLowestFreeStandsAndLoseTheirRoutes) {
    layDepot();
    Bus& first = placeBus({24, kRow});
    Bus& second = placeBus({28, kRow});
    h.step(2);
    for (Bus* b : {&first, &second}) {
        h.leftClickCell(cellOfGrid(b->position()));
        ASSERT_EQ(b->selected, 1);
        giveRoute(*b, {kEastStop, kWestStop});
        h.leftClickScreen(kReturnControl.centre);
        ASSERT_TRUE(h.stepUntil(3000, [&] { return b->parking == 2; }));
        EXPECT_EQ(b->selected, 0) << "its panel closes";
        EXPECT_EQ(h.g().selected, 0);
        EXPECT_EQ(b->localstops, 0);
        EXPECT_EQ(b->stop(1).x, 0);
        EXPECT_EQ(b->goal().x, kGaragePoint.x);
        EXPECT_EQ(b->servicesent, 1) << "the service waits for the engine start";
        h.step(12);  // the selection's latch
    }
    EXPECT_TRUE(standsOn(first, standPoint(1)));
    EXPECT_TRUE(standsOn(second, standPoint(2)));
    EXPECT_EQ(h.g().empty1, 2);
    EXPECT_EQ(h.g().empty2, 2);
    EXPECT_EQ(h.g().empty3, 0);
    EXPECT_EQ(standOf(second), 2);
    EXPECT_EQ(lowestFreeStand(h.g()), 3);
}

TEST_F(UpkeepTest, ServiceAndParkKeepsARouteOfTwoStops) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    h.g().empty1 = 2;
    ASSERT_TRUE(h.stepUntil(1000, [&] { return onItsWay(bus); }));
    h.leftClickScreen(kServiceParkControl.centre);
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.parking == 2; }));
    EXPECT_TRUE(standsOn(bus, standPoint(2))) << "stand 1 is taken";
    EXPECT_EQ(bus.localstops, 2);
    EXPECT_EQ(bus.stop(2).x, gridCentre(kWestStop).x);
}

TEST_F(UpkeepTest, WithEveryStandTakenTheBusIsServicedAtTheGarageAndDrivesOn) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    bus.service1 = 60;
    takeEveryStand();
    ASSERT_TRUE(h.stepUntil(1000, [&] { return onItsWay(bus); }));
    h.leftClickScreen(kServiceParkControl.centre);
    h.step(1);
    EXPECT_TRUE(showing(art::spr_noemptystand));
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.service1 == 100; }));
    EXPECT_TRUE(standsOn(bus, kGaragePoint)) << "serviced where it stands, on the garage point";
    EXPECT_EQ(bus.parking, 1);
    ASSERT_TRUE(h.stepUntil(400, [&] { return onItsWay(bus); })) << "and drives on with its route";
}

// Pressed while the bus stands at a stop, the return control used to let the next route tick count the stop
// as an arrival: the bus took an unset stop as its goal, was serviced on the spot and waited there for ever.
TEST_F(UpkeepTest, TheReturnControlPressedAtAStopTakesTheBusToTheGarage) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    // Wait for the arrival at stop 2, the second of the lap: `reached` is 1 and the bus stands at its stop.
    ASSERT_TRUE(h.stepUntil(6000, [&] { return bus.reached == 1 && bus.pathPosition() == 1; }));
    bus.service1 = 70;
    h.leftClickScreen(kReturnControl.centre);
    const bool drivesOff = h.stepUntil(200, [&] { return onItsWay(bus); });
    EXPECT_TRUE(drivesOff) << "it drives off; it waits for goal " << bus.goal().x << ", " << bus.goal().y
                           << " with servicesent " << bus.servicesent << " and condition " << bus.service1;
    ASSERT_TRUE(drivesOff);
    EXPECT_EQ(bus.goal().x, kGaragePoint.x);
    EXPECT_EQ(bus.goal().y, kGaragePoint.y);
    EXPECT_EQ(bus.servicesent, 1) << "not serviced on the spot";
    EXPECT_LT(bus.service1, 70.1);
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.parking == 2; }));
    EXPECT_TRUE(standsOn(bus, standPoint(1)));
    EXPECT_EQ(bus.localstops, 0) << "the return control always clears the route";
}

// Sent just before it reaches the end of its old way, a bus stands there with the garage as its goal: it is not
// yet at the garage and must not park from where it stands.
TEST_F(UpkeepTest, ABusSentToParkJustBeforeAStopDrivesOnToTheGarage) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.pathPosition() > 0.97 && bus.pathPosition() < 1; }));
    h.leftClickScreen(kServiceParkControl.centre);
    const Point stop = gridCentre(kEastStop);
    EXPECT_FALSE(h.stepUntil(30, [&] { return std::abs(bus.x - stop.x) < 1 && std::abs(bus.y - stop.y) < 1; }))
        << "it waits for its way to the garage where the send found it";
    EXPECT_EQ(bus.parking, 1) << "not parked on the road";
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.parking == 2; }));
    EXPECT_TRUE(standsOn(bus, standPoint(1)));
    EXPECT_EQ(bus.servicesent, 1);
}

// A bus that parked itself keeps its `reached`; when the stop after it lies beyond the route given since, an
// engine start would send it after an unset stop, and the no-way test would put it back in its stand for ever.
TEST_F(UpkeepTest, AStartFromTheStandWhereTheNextStopLiesBeyondTheRouteBeginsAtStopOne) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    giveRoute(bus, {kEastStop, kWestStop, {27, kRow}});
    ASSERT_TRUE(h.stepUntil(8000, [&] { return bus.reached == 2 && onItsWay(bus); }));
    h.leftClickScreen(kServiceParkControl.centre);
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.parking == 2; }));
    const double reachedInStand = bus.reached;
    ASSERT_EQ(bus.pathPosition(), 1);
    garageStandFlag(h.g(), standOf(bus)) = 0;  // the garage frees the stand it starts the bus from

    giveRoute(bus, {{27, kRow}});
    ASSERT_GT(reachedInStand + 1, bus.localstops);
    startFromStand(h.game(), bus);
    EXPECT_TRUE(standsOn(bus, kGaragePoint));
    EXPECT_EQ(bus.parking, 0);
    ASSERT_TRUE(h.stepUntil(600, [&] { return onItsWay(bus); })) << "it leaves the garage";
    EXPECT_EQ(bus.goal().x, gridCentre({27, kRow}).x) << "for its first stop";
    EXPECT_EQ(bus.service1, 100) << "serviced as it left";
    h.step(2000);
    EXPECT_EQ(bus.parking, 0) << "not back in a stand";
    EXPECT_GT(bus.x, 0);
}

TEST_F(UpkeepTest, ABusThatParkedItselfCountsTheGarageAsItsNextArrivalWhenThatStopIsOnItsRoute) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    h.leftClickScreen(kServiceParkControl.centre);  // a bus standing before its first way: the control waits
    EXPECT_EQ(bus.servicesent, 0);
    ASSERT_TRUE(h.stepUntil(1000, [&] { return onItsWay(bus); }));
    h.leftClickScreen(kServiceParkControl.centre);
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.parking == 2; }));
    ASSERT_EQ(bus.reached, 0);
    garageStandFlag(h.g(), standOf(bus)) = 0;
    startFromStand(h.game(), bus);
    ASSERT_TRUE(h.stepUntil(600, [&] { return onItsWay(bus); }));
    EXPECT_EQ(bus.reached, 1) << "the garage point stood for stop 1";
    EXPECT_EQ(bus.goal().x, gridCentre(kWestStop).x);
}

TEST_F(UpkeepTest, ABusStartedWithNoWayToItsFirstStopGoesBackIntoTheLowestFreeStand) {
    layDepot();
    Bus& bus = placeBus(kStart);
    giveRoute(bus, {{35, 35}});  // no road leads there
    h.step(2);
    h.g().empty1 = 2;
    startFromStand(h.game(), bus);
    h.step(1);
    EXPECT_TRUE(standsOn(bus, kGaragePoint));
    // Its failed request arms a no-way test sooner than the 380 steps of the start.
    ASSERT_TRUE(h.stepUntil(381, [&] { return bus.parking == 2; }));
    EXPECT_TRUE(standsOn(bus, standPoint(2)));
    EXPECT_EQ(bus.noway, 0);
    EXPECT_EQ(h.g().empty2, 2);
}

TEST_F(UpkeepTest, PastItsAgeLimitAParkedBusWearsOutAndExplodesFreeingItsStand) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    h.leftClickScreen(kReturnControl.centre);
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.parking == 2; }));
    ASSERT_EQ(h.g().empty1, 2);
    bus.age = bus.model().ageLimit + 1;
    const double before = bus.service1;
    ASSERT_TRUE(h.stepUntil(61, [&] { return bus.service1 != before; }));
    EXPECT_TRUE(isPickTimes(before - bus.service1, bus.model().wearBeyondAgeLimit, 1)) << "even while parked";
    const Bus* lost = &bus;
    ASSERT_TRUE(h.stepUntil(17 * 60 + 80, [&] { return !exists(lost); })) << "within 17 ticks and the blast";
    EXPECT_EQ(h.g().empty1, 0) << "its stand is free again";
    EXPECT_EQ(h.game().room.count<Explosion>(), 1);
    EXPECT_EQ(h.audio().last(), art::sd_explosion);
}

// Age wears a bus only above its limit: at the limit itself a parked bus keeps its condition tick after tick.
TEST_F(UpkeepTest, AtItsAgeLimitExactlyAParkedBusKeepsItsCondition) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    h.leftClickScreen(kReturnControl.centre);
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.parking == 2; }));
    bus.age = bus.model().ageLimit;
    const double before = bus.service1;
    h.step(3 * 60 + 1);
    EXPECT_EQ(bus.service1, before);
}

TEST_F(UpkeepTest, AWornOutSelectedBusExplodesSeventyStepsAfterTheFirstTickAndGivesUpItsPanelAndEditor) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    h.leftClickScreen(kRouteEditorControl.centre);
    ASSERT_TRUE(routeEditorOpen(h.game()));
    for (int k = 0; k < 10; ++k) h.key(key::PageDown);
    ASSERT_EQ(bus.service1, 0);
    ASSERT_TRUE(h.stepUntil(61, [&] { return bus.timer(Bus::FocusView) > 0; }));
    const long start = h.game().steps();
    h.step(9);
    const Point wreck{bus.x - bus.y + 3755, (bus.x + bus.y) / 2 - 45};
    h.step(1);
    const View& v = h.game().view;
    EXPECT_EQ(v.x, wreck.x - v.w / 2) << "the view goes to the bus 10 steps after the tick";
    EXPECT_EQ(v.y, wreck.y - v.h / 2);
    const Bus* lost = &bus;
    Point last{};
    ASSERT_TRUE(h.stepUntil(100, [&] {
        if (!exists(lost)) return true;
        last = {bus.x - bus.y + 3755, (bus.x + bus.y) / 2 - 45};
        return false;
    }));
    EXPECT_EQ(h.game().steps() - start, 70) << "70 steps after the tick";
    Explosion* blast = h.game().room.first<Explosion>();
    ASSERT_NE(blast, nullptr);
    EXPECT_DOUBLE_EQ(blast->x, last.x) << "where the bus stood";
    EXPECT_DOUBLE_EQ(blast->y, last.y);
    EXPECT_EQ(h.audio().last(), art::sd_explosion);
    EXPECT_EQ(h.g().selected, 0);
    EXPECT_FALSE(routeEditorOpen(h.game())) << "the editor closes with the bus it edited";
    EXPECT_EQ(h.g().editable, 0);

    // The selection is free again: a click selects another bus.
    Bus& next = placeBus({28, kRow});
    h.step(12);
    h.leftClickCell({28, kRow});
    EXPECT_EQ(next.selected, 1);
    EXPECT_EQ(h.g().selected, 1);
}

TEST_F(UpkeepTest, AnotherBusExplodingLeavesTheSelectionAndTheEditorAlone) {
    layDepot();
    Bus& doomed = placeBus({28, kRow});
    Bus& bus = selectedBusOnRoute();
    h.leftClickScreen(kRouteEditorControl.centre);
    ASSERT_TRUE(routeEditorOpen(h.game()));
    doomed.service1 = 0;
    const Bus* lost = &doomed;
    ASSERT_TRUE(h.stepUntil(200, [&] { return !exists(lost); }));
    EXPECT_EQ(h.g().selected, 1);
    EXPECT_EQ(bus.selected, 1);
    EXPECT_TRUE(routeEditorOpen(h.game()));
    EXPECT_EQ(bus.editable, 1);
}

TEST_F(UpkeepTest, ABrokenBusStandsUnseenAndTimerElevenMendsItWhileItsCounterIsLow) {
    layDepot();
    Bus& bus = selectedBusOnRoute();
    ASSERT_TRUE(h.stepUntil(1000, [&] { return onItsWay(bus); }));
    bus.brakedown = 1;
    h.step(1);
    EXPECT_EQ(bus.broken, 1);
    EXPECT_EQ(bus.brakedown, 125);
    const Point at = bus.position();
    h.step(200);
    EXPECT_TRUE(standsOn(bus, at)) << "a broken bus does not move";
    EXPECT_EQ(bus.pathSpeed(), 0);
    for (const DrawCommand& c : frame())
        EXPECT_FALSE(c.layer == Layer::World && c.sprite == bus.sprite) << "nor is it drawn";

    // A saved game can carry a broken bus whose counter is below 100: the next breakdown check mends it.
    bus.brakedown = 50;
    ASSERT_TRUE(h.stepUntil(91, [&] { return bus.broken == 0; }));
    ASSERT_TRUE(h.stepUntil(100, [&] { return !standsOn(bus, at); }));
}

}  // namespace
}  // namespace qv::test
