// The station actions called directly: where a station may stand, what an upgrade costs and needs, and what a
// removal gives back; each refusal with its reason.
#include <gtest/gtest.h>

#include "station_fixture.h"
#include "stations/station_actions.h"
#include "stations/station_upgrade.h"
#include "world/money_text.h"

namespace qv::test {
namespace {

class StationActionsTest : public StationTest {
protected:
    // The view on the middle of the board, so the cells the tests click lie clear of the side buttons.
    void SetUp() override {
        StationTest::SetUp();
        h.centreViewOn({25, 25});
    }
    ActionResult place(Cell c) { return qv::placeStation(game(), c); }
    // A station placed by the action, and its sign with the station's cell noted as its panel notes it.
    StationPanel& placed(Cell c) {
        EXPECT_TRUE(place(c).done());
        StationPanel* sign = signOfRow(game().g.stationlistnumber - 1);
        sign->tablex = c.i;
        sign->tabley = c.j;
        return *sign;
    }
};

struct SiteCase {
    const char* what;
    double road;        // the cell's road shape
    double house;       // the cell's house code
    double beside;      // the house code of the cell left of it
    const char* refusal;
};

TEST_F(StationActionsTest, AStationNeedsAStraightRoadOrAnEndWithNothingElseAndNoStationAround) {
    const Cell c{25, 25}, left{24, 25};
    const SiteCase cases[] = {
        {"straight A", 10, kRoadOccupied, kFreeLand, ""},
        {"straight B", 7, kRoadOccupied, 1050, ""},
        {"end", 2, kRoadOccupied, kScenery940, ""},
        {"grass", 0, kFreeLand, kFreeLand, "A station needs a road cell"},
        {"house", 0, 1010, kFreeLand, "A station needs a road cell"},
        {"road under a building", 7, 14100, kFreeLand, "A station stands here already"},
        {"lone piece", 1, kRoadOccupied, kFreeLand, "A station needs a straight road or a road end"},
        {"bend", 4, kRoadOccupied, kFreeLand, "A station needs a straight road or a road end"},
        {"crossing", 16, kRoadOccupied, kFreeLand, "A station needs a straight road or a road end"},
        {"station beside", 10, kRoadOccupied, 11001, "Stations may not touch"},
        {"covered cell beside", 10, kRoadOccupied, 16101, "Stations may not touch"},
    };
    for (const SiteCase& s : cases) {
        game().dsroad.write(c.i, c.j, s.road);
        setHouse(c, s.house);
        setHouse(left, s.beside);
        const double money = game().g.money;
        const ActionResult r = place(c);
        EXPECT_EQ(r.refusal, s.refusal) << s.what;
        EXPECT_EQ(isStationBuilding(house(c)), r.done()) << s.what;
        EXPECT_EQ(game().g.money, money) << s.what << ": a station is free";
        if (StationPanel* sign = signOfRow(0)) {  // the next case starts on a board without it
            game().room.removeAll<Station>();
            game().room.remove(*sign);
            row(0).fill(0);
            h.step();
        }
    }
}

TEST_F(StationActionsTest, TheEdgeOfTheMapAndTheLimitOfThirtyRefuse) {
    game().dsroad.write(0, 10, 10);
    setHouse({0, 10}, kRoadOccupied);
    EXPECT_EQ(place({0, 10}).refusal, "A station may not stand on the edge of the map");
    for (int k = 0; k < kMostStations; ++k) {
        const Cell c{4 + 3 * (k % 10), 4 + 3 * (k / 10)};
        game().dsroad.write(c.i, c.j, 10);
        setHouse(c, kRoadOccupied);
        ASSERT_TRUE(place(c).done()) << k;
    }
    const Cell more{40, 40};
    game().dsroad.write(more.i, more.j, 10);
    setHouse(more, kRoadOccupied);
    EXPECT_EQ(place(more).refusal, "A company may have at most 30 stations");
    EXPECT_EQ(house(more), kRoadOccupied);
}

// Level by level to the top: 1 500 000 in all, each price booked as a station upgrade; one unit short of a
// price is refused with the amounts, and only the next level can be bought.
TEST_F(StationActionsTest, UpgradesCostTheirPriceOneLevelAtATime) {
    const Cell c{25, 25};
    layLine({25, 22}, 0, 1, 8);
    StationPanel& sign = placed(c);
    EXPECT_EQ(upgradeStation(game(), sign, 2).refusal, "A station grows one level at a time");
    for (int k = 1; k <= kStationUpgrades; ++k) {
        const double price = kStationUpgradeButtons[static_cast<std::size_t>(k - 1)].price;
        game().g.money = price - 1;
        const ActionResult poor = upgradeStation(game(), sign, k);
        EXPECT_EQ(poor.refusal, "Not enough money: " + moneyText(price) + " needed, " + moneyText(price - 1) +
                                    " in the bank");
        game().g.money = price;
        const ActionResult r = upgradeStation(game(), sign, k);
        ASSERT_TRUE(r.done()) << k << ": " << r.refusal;
        EXPECT_EQ(r.category, MoneyCategory::StationUpgrades);
        EXPECT_EQ(r.moved, -price);
        EXPECT_EQ(game().g.money, 0);
        EXPECT_EQ(upgradeStation(game(), sign, k).refusal, "The station is past that level already");
    }
    EXPECT_EQ(sign.type, 10);
    EXPECT_EQ(amountOf(game().ledger.total(), MoneyCategory::StationUpgrades), -1500000);
}

TEST_F(StationActionsTest, ABlockedLevelFourSaysWhatStandsInItsWay) {
    const Cell c{25, 25};
    layLine({25, 23}, 0, 1, 5);
    StationPanel& sign = placed(c);
    ASSERT_TRUE(upgradeStation(game(), sign, 1).done());
    ASSERT_TRUE(upgradeStation(game(), sign, 2).done());
    game().dsroad.write(24, 25, 7);
    const double money = game().g.money;
    EXPECT_EQ(upgradeStation(game(), sign, 3).refusal, "Level 4 needs land without road on both sides of the station");
    EXPECT_EQ(game().g.money, money);
    EXPECT_EQ(all<CannotNotice>().size(), 1u) << "the blocked cell is marked";
    EXPECT_EQ(sign.type, 4);
}

TEST_F(StationActionsTest, RemovalGivesTheCellsBackAndRefundsNothing) {
    const Cell c{25, 25};
    layLine({25, 23}, 0, 1, 5);
    StationPanel& sign = placed(c);
    const double money = game().g.money;
    EXPECT_TRUE(removeStation(game(), sign).done());
    h.step();
    EXPECT_EQ(house(c), kRoadOccupied);
    EXPECT_EQ(all<Station>().size(), 0u);
    EXPECT_EQ(all<StationPanel>().size(), 0u);
    EXPECT_EQ(row(0)[0], 0);
    EXPECT_EQ(game().g.money, money);
}

}  // namespace
}  // namespace qv::test
