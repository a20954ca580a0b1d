// The garage and fuel actions called directly: every model's price as the rules give it, the limits of the
// fleet and the stands, what a sale pays, and the fuel station's unlocks and batches.
#include <gtest/gtest.h>

#include <string>

#include "buses/bus_upkeep.h"
#include "garage/fuel_actions.h"
#include "garage/garage_actions.h"
#include "garage/stand_bus.h"
#include "garage_fixture.h"
#include "world/money_text.h"

namespace qv::test {
namespace {

// Calls the action functions directly instead of clicking, so each test can check the returned
// refusal, category and amount moved as well as the change in the game. Time passes only where a
// test calls h.step().
class GarageActionsTest : public GarageTest {
protected:
    // A stock of -1 means a locked kind, while 0 is unlocked but empty, so 5 lifts every kind's
    // lock and lets a model be refused for money alone.
    void unlockEverything() {
        for (const FuelKindInfo& k : kFuelKinds) g().*k.stock = 5;
    }
};

// The prices of the rules, written out here and nowhere near the model table.
struct ModelPrice {
    int model;
    double price;
};
constexpr ModelPrice kRulePrices[] = {
    {1, 750000}, {2, 900000}, {3, 1150000}, {4, 1350000}, {5, 1950000}, {6, 2350000}, {7, 2950000}, {8, 3250000},
};

TEST_F(GarageActionsTest, EveryModelCostsItsPriceAndOneUnitLessIsRefusedWithTheAmounts) {
    unlockEverything();
    // Each round sells its bus again, which frees stand 1 for the next model, and money is set
    // afresh before both attempts.
    for (const ModelPrice& m : kRulePrices) {
        g().money = m.price - 1;
        const ActionResult poor = buyBus(game(), 1, m.model);
        EXPECT_EQ(poor.refusal, "Not enough money: " + moneyText(m.price) + " needed, " + moneyText(m.price - 1) +
                                    " in the bank")
            << m.model;
        EXPECT_EQ(g().empty1, kStandFree) << m.model;
        g().money = m.price;
        const ActionResult r = buyBus(game(), 1, m.model);
        ASSERT_TRUE(r.done()) << m.model << ": " << r.refusal;
        EXPECT_EQ(r.category, MoneyCategory::BusesBought);
        EXPECT_EQ(r.moved, -m.price) << m.model;
        EXPECT_EQ(g().money, 0) << m.model;
        EXPECT_EQ(g().empty1, kStandTaken);
        h.step();  // the bus takes its model's price as its value in its first step
        Bus* bus = busInStand(game(), 1);
        ASSERT_NE(bus, nullptr);
        EXPECT_EQ(bus->type, m.model);
        // Sold at once it never drove: the full price comes back, booked as a sale.
        const ActionResult sale = sellBus(game(), 1);
        EXPECT_EQ(sale.category, MoneyCategory::BusesSold);
        EXPECT_EQ(sale.moved, m.price) << m.model;
        EXPECT_EQ(g().empty1, kStandFree);
        h.step();
    }
    // Each model books its price once as a purchase and once as a sale, such as -750000 and
    // +750000 for model 1. A refused attempt that booked anything would upset the zero.
    EXPECT_EQ(sumOf(game().ledger.total()), 0);
}

TEST_F(GarageActionsTest, AModelWaitsForItsFuelTheFleetForItsLimitAndAStandForItsBus) {
    // Ample money, so the refusals below can only come from the fuel, the stand or the fleet
    // limit. Diesel and hydro are still locked here.
    g().money = 1e9;
    EXPECT_EQ(buyBus(game(), 1, 3).refusal, "Unlock diesel at the fuel station first");
    EXPECT_EQ(buyBus(game(), 1, 8).refusal, "Unlock hydro at the fuel station first");
    ASSERT_TRUE(buyBus(game(), 2, 1).done());
    EXPECT_EQ(buyBus(game(), 2, 1).refusal, "Stand 2 is taken");
    // The bus in stand 2 is the first of the fleet, so counting from 1 fills it exactly to the
    // limit. These buses are created without a stand, which leaves stand 3 free and makes the
    // fleet the reason for the refusal.
    for (int k = 1; k < kMostBuses; ++k) game().room.create<Bus>(game(), 0, 0);
    h.step();
    EXPECT_EQ(buyBus(game(), 3, 1).refusal, "A company may have at most 30 buses");
    EXPECT_EQ(g().empty3, kStandFree);
}

TEST_F(GarageActionsTest, ASaleAfterAgeHasPassedThePricePaysNothing) {
    g().money = 750000;
    ASSERT_TRUE(buyBus(game(), 4, 1).done());
    h.step();
    Bus& bus = *busInStand(game(), 4);
    // The value is set in the bus's first step, hence the step before this. An age 40 beyond the
    // value must pay 0, not -40, and the sale must still empty the stand.
    bus.age = bus.value + 40;
    const ActionResult sale = sellBus(game(), 4);
    EXPECT_TRUE(sale.done());
    EXPECT_EQ(sale.moved, 0);
    EXPECT_EQ(g().money, 0);
    EXPECT_EQ(sellBus(game(), 4).refusal, "Stand 4 holds no bus");
}

TEST_F(GarageActionsTest, ABusWithoutARouteNeitherStartsNorLosesOne) {
    g().money = 750000;
    ASSERT_TRUE(buyBus(game(), 1, 1).done());
    EXPECT_EQ(startBus(game(), 1).refusal, "Give the bus a route before it starts");
    EXPECT_EQ(deleteRoute(game(), 1).refusal, "The bus has no route to delete");
    EXPECT_EQ(g().empty1, kStandTaken);
    // Fetched while the bus is still in its stand, because starting frees the stand and the
    // position is checked afterwards.
    Bus& bus = *busInStand(game(), 1);
    bus.setStop(1, {1000, 1000});
    bus.localstops = 1;
    EXPECT_TRUE(deleteRoute(game(), 1).done());
    EXPECT_FALSE(hasFirstStop(bus));
    bus.setStop(1, {1000, 1000});
    EXPECT_TRUE(startBus(game(), 1).done());
    EXPECT_EQ(g().empty1, kStandFree);
    EXPECT_EQ(bus.x, kGaragePoint.x);
    EXPECT_EQ(bus.y, kGaragePoint.y);
}

struct FuelCase {
    FuelKind kind;
    double stock;
    double money;
    double stockAfter;
    MoneyCategory category;
    double moved;  // 0 when refused
};

TEST_F(GarageActionsTest, FuelUnlocksOnceAndThenSellsBatchesOfEight) {
    using enum FuelKind;
    // Diesel at -1 pays 1000000 to reach 1, and at 1 pays 750000 to reach 9. Eco with 5000000
    // still only unlocks, since one call never does both.
    const FuelCase cases[] = {
        {Gasoline, 10, 500000, 18, MoneyCategory::Fuel, -500000},
        {Gasoline, 0, 499999, 0, MoneyCategory::Fuel, 0},
        {Diesel, -1, 1000000, 1, MoneyCategory::FuelKinds, -1000000},
        {Diesel, -1, 999999, -1, MoneyCategory::FuelKinds, 0},
        {Diesel, 1, 750000, 9, MoneyCategory::Fuel, -750000},
        {Biofuel, 0, 1000000, 8, MoneyCategory::Fuel, -1000000},
        {Eco, -1, 5000000, 1, MoneyCategory::FuelKinds, -1000000},
        {Hydro, 2, 800000, 10, MoneyCategory::Fuel, -800000},
    };
    for (const FuelCase& c : cases) {
        fuelStock(g(), c.kind) = c.stock;
        g().money = c.money;
        const ActionResult r = buyFuel(game(), c.kind);
        const std::string name = fuelKind(c.kind).name;
        EXPECT_EQ(fuelStock(g(), c.kind), c.stockAfter) << name << " with " << c.money;
        EXPECT_EQ(r.moved, c.moved) << name << " with " << c.money;
        EXPECT_EQ(g().money, c.money + c.moved) << name;
        if (c.moved != 0) {
            EXPECT_EQ(r.category, c.category) << name;
        } else {
            // Searching backwards from position 0 can match only at the very start, so this tests
            // the prefix and leaves the amounts unchecked.
            EXPECT_EQ(r.refusal.rfind("Not enough money: ", 0), 0u) << name << ": " << r.refusal;
        }
    }
}

}  // namespace
}  // namespace qv::test
