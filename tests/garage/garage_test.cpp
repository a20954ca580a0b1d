// The garage by clicks: opening and closing over the building, the panel's states and slides, buying every
// model into the stands, the guards against a click that lands twice, the fleet limit, and selling.
#include <gtest/gtest.h>

#include <string>

#include "art/catalog.h"
#include "buses/bus_selector.h"
#include "garage/stand_bus.h"
#include "garage_fixture.h"
#include "stations/station_panel.h"
#include "world/money_text.h"

namespace qv::test {
namespace {

using namespace garage;

// A station beside the garage lifts its sign over the hall, where the sign is drawn over the building: a right
// release there opens the sign's panel, not the garage's. (The sign is stood there directly: which sites put a
// sign over the hall depends on the map around the garage.)
TEST_F(GarageTest, ARightReleaseOnAStationSignOverTheHallOpensTheSignsPanel) {
    StationPanel& sign = game().room.create<StationPanel>(game(), overHall().x, overHall().y);
    rightClickGarage();
    EXPECT_EQ(garage().clicked, 0);
    EXPECT_EQ(g().clicked, 0);
    EXPECT_EQ(sign.clicked, 1);
    EXPECT_EQ(g().stationclicked, 1);
}

TEST_F(GarageTest, RightReleaseOverTheBuildingOpensAndClosesThePanel) {
    rightClickGarage();
    EXPECT_EQ(garage().menu, Stands);
    EXPECT_EQ(garage().clicked, 1);
    EXPECT_EQ(g().clicked, 1);
    EXPECT_TRUE(game().openPanels.isOpen(WorldPanel::Garage)) << "the record the station signs ask";
    EXPECT_EQ(audio.starts(art::sd_menu), 1);
    h.step(40);
    EXPECT_EQ(garage().posy0, 860);
    EXPECT_EQ(garage().posclose, 620);
    EXPECT_EQ(garage().posy1, 700);
    EXPECT_EQ(drawnImages(art::spr_service_menu03).size(), 1u);
    EXPECT_EQ(drawnImages(art::spr_ramp_01).size(), 6u);
    EXPECT_EQ(drawnTexts("STAND 6").size(), 1u);

    rightClickGarage();
    EXPECT_EQ(garage().menu, Closing);
    EXPECT_EQ(garage().clicked, 2);
    EXPECT_EQ(g().clicked, 2);
    EXPECT_TRUE(game().openPanels.isOpen(WorldPanel::Garage)) << "closing still holds the latch";
    EXPECT_EQ(audio.starts(art::sd_menu), 2);
    rightClickGarage();  // a release while it closes does nothing
    EXPECT_EQ(audio.starts(art::sd_menu), 2);
    h.step(28);
    EXPECT_EQ(garage().menu, Closed) << "30 steps after the close";
    EXPECT_EQ(garage().clicked, 0);
    EXPECT_EQ(g().clicked, 0);
    EXPECT_FALSE(game().openPanels.isOpen(WorldPanel::Garage));
    EXPECT_EQ(garage().posy0, 1100);
    EXPECT_TRUE(drawnImages(art::spr_service_menu03).empty());
    rightClickGarage();
    EXPECT_EQ(garage().menu, Stands) << "open again once the latches are back at 0";
}

// A touch screen has no right button: a finger resting on the building opens the panel, a shorter touch does not.
TEST_F(GarageTest, AFingerRestingOnTheBuildingOpensThePanel) {
    h.pointerAtWorld(overHall());
    h.fingerDown();
    h.step(Input::kTouchHoldSteps - 2);
    h.fingerUp();
    EXPECT_EQ(garage().menu, Closed) << "one step short of a hold is a tap";
    h.fingerDown();
    h.step(Input::kTouchHoldSteps - 1);
    EXPECT_EQ(garage().menu, Closed) << "nothing opens while the finger stays down";
    h.fingerUp();
    EXPECT_EQ(garage().menu, Stands);
    EXPECT_EQ(g().clicked, 1);
}

TEST_F(GarageTest, PanelStaysClosedWhileAToolOrAnotherPanelIsOnOrTheReleaseMissesTheBuilding) {
    rightClickAt(cellCentre({26, 24}));
    EXPECT_EQ(garage().menu, Closed) << "a release over plain land";
    h.leftClickScreen(kRoadButton.centre);
    ASSERT_EQ(g().roadbuild, 1);
    rightClickGarage();
    EXPECT_EQ(garage().menu, Closed) << "with the road tool on";
    h.leftClickScreen(kRoadButton.centre);
    g().clicked = 1;  // the fuel station's panel holds the shared latch
    rightClickGarage();
    EXPECT_EQ(garage().menu, Closed);
    EXPECT_EQ(audio.starts(art::sd_menu), 0);
    g().clicked = 0;
    // The hall's roof and the yard's ground both open it.
    for (const Point p : {overHall(), cellCentre({22, 30})}) {
        rightClickAt(p);
        EXPECT_EQ(garage().menu, Stands) << p.x << ", " << p.y;
        rightClickAt(p);
        h.step(31);
    }
}

// Every transition of the panel's state table, by clicks.
TEST_F(GarageTest, StandClicksWalkThePanelStates) {
    openGarage();
    Bus* bought = buy(2, 1);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(garage().menu, Managing);
    EXPECT_EQ(garage().selectedStand(), 2);

    struct Step {
        const char* what;
        int stand;  // 0: the close control
        double top;
        Point close;
        int menuAfter;
        int selectedAfter;
    };
    const Step steps[] = {
        {"managing: a free stand opens the shop", 4, kStandsTopManaging, {}, Shop, 4},
        {"shop: another free stand is selected instead", 5, kStandsTopShop, {}, Shop, 5},
        {"shop: the occupied stand slides to its management", 2, kStandsTopShop, {}, ShopToManaging, 2},
    };
    for (const Step& s : steps) {
        clickStand(s.stand, s.top);
        EXPECT_EQ(garage().menu, s.menuAfter) << s.what;
        EXPECT_EQ(garage().selectedStand(), s.selectedAfter) << s.what;
        h.step(40);
    }
    EXPECT_EQ(garage().menu, Managing) << "30 steps after the slide";
    EXPECT_EQ(garage().posy0, 780);

    clickStand(2, kStandsTopManaging);
    EXPECT_EQ(garage().menu, Closing) << "the selected stand again closes the panel";
    EXPECT_EQ(garage().selectedStand(), 0);
    h.step(31);
    EXPECT_EQ(garage().menu, Closed);

    // The shop's own stand with no model chosen closes from the shop.
    openGarage();
    clickStand(3, kStandsTopInRow);
    EXPECT_EQ(garage().menu, Shop);
    h.step(30);
    EXPECT_EQ(garage().posy0, 500);
    clickStand(3, kStandsTopShop);
    EXPECT_EQ(garage().menu, ClosingShop);
    h.step(31);
    EXPECT_EQ(garage().menu, Closed);

    // The close control of each layout.
    struct Close {
        int stand;
        Point at;
        int closing;
    };
    for (const Close c : {Close{0, kCloseInRow, Closing}, Close{2, kCloseManaging, Closing},
                          Close{5, kCloseShop, ClosingShop}}) {
        openGarage();
        if (c.stand != 0) clickStand(c.stand, kStandsTopInRow);
        h.step(30);
        clickClose(c.at);
        EXPECT_EQ(garage().menu, c.closing) << "close from stand " << c.stand;
        EXPECT_EQ(g().clicked, 2);
        h.step(31);
        EXPECT_EQ(g().clicked, 0);
    }
}

TEST_F(GarageTest, ControlsFadeInWithTheirLayoutAndOutAsItCloses) {
    openGarage();
    ASSERT_NE(buy(1, 1), nullptr);
    h.step(12);
    EXPECT_DOUBLE_EQ(garage().fade, 1);
    EXPECT_DOUBLE_EQ(garage().fade2, 0.3);
    clickClose(kCloseManaging);
    h.step(12);
    EXPECT_DOUBLE_EQ(garage().fade, 0);
    EXPECT_DOUBLE_EQ(garage().fade2, 0);
}

// Each model on offer is bought into the lowest free stand at its price and sold back at once for the same.
TEST_F(GarageTest, BuysEveryModelOnceItsFuelIsBoughtAndSellsItForItsPrice) {
    unlockEveryFuel();
    g().money = 20000000;
    openGarage();
    for (const BusModel& m : kBusModels) {
        const double before = g().money;
        Bus* bus = buy(1, m.type);
        ASSERT_NE(bus, nullptr) << m.name;
        EXPECT_EQ(g().money, before - m.price) << m.name;
        EXPECT_EQ(bus->type, m.type);
        EXPECT_EQ(bus->position().x, -100);
        EXPECT_EQ(bus->parking, 0);
        EXPECT_EQ(g().empty1, 2);
        EXPECT_EQ(garage().menu, Managing);
        EXPECT_EQ(drawnImages(art::spr_lifelabels_01).at(0).frame, m.type - 1);
        EXPECT_EQ(textAt(kPriceAt), moneyText(m.price)) << "the sale price on the sell control";
        waitForControls();
        click(kSellArea);
        EXPECT_EQ(g().money, before) << m.name << " never drove, so it sells for its price";
        EXPECT_EQ(g().empty1, 0);
        EXPECT_EQ(garage().menu, ManagingToStands);
        h.step(11);
        EXPECT_EQ(garage().menu, Stands);
        EXPECT_EQ(game().room.count<Bus>(), 0);
    }
}

TEST_F(GarageTest, ModelsWhoseFuelIsLockedStayOutOfTheShop) {
    openGarage();
    clickStand(1, kStandsTopInRow);
    waitForShop();
    for (int model = 1; model <= kModels; ++model) {
        click(shopEntryArea(model));
        EXPECT_EQ(garage().chosenModel(), model <= 2 ? model : 0) << "model " << model;
        if (garage().chosenModel() != 0) click(shopEntryArea(model));  // a second click takes the choice back
        EXPECT_EQ(garage().chosenModel(), 0);
    }
    h.step(1);
    for (int model = 1; model <= kModels; ++model)
        EXPECT_DOUBLE_EQ(drawnImages(art::spr_service_01 + model - 1).at(0).alpha, model <= 2 ? 1 : 0.3);
    g().biofuel = 0;  // bought and used up: still on offer
    click(shopEntryArea(6));
    EXPECT_EQ(garage().chosenModel(), 6);
}

TEST_F(GarageTest, ShopEntriesWaitTwoTicksOfTheShopTimer) {
    openGarage();
    clickStand(1, kStandsTopInRow);
    long opened = game().steps();
    click(shopEntryArea(1));
    EXPECT_EQ(garage().chosenModel(), 0) << "at once";
    ASSERT_TRUE(h.stepUntil(70, [&] { return garage().count == 0; }));
    const long waited = game().steps() - opened;
    EXPECT_GE(waited, 31);
    EXPECT_LE(waited, 61);
    click(shopEntryArea(1));
    EXPECT_EQ(garage().chosenModel(), 1);
    // A purchase sets the delay again for the next visit to the shop.
    clickStand(1, kStandsTopShop);
    EXPECT_EQ(garage().count, 2);
}

// Stand 6 of the row lies over the sell control, stand 5 over the engine start: the release that selects the
// stand must not sell or start its bus, nor may a click in the next 30 steps.
TEST_F(GarageTest, StandControlsWaitThirtyStepsAfterEveryStandClickInTheRow) {
    g().money = 10000000;
    openGarage();
    ASSERT_NE(buy(6, 1), nullptr);
    for (int visit = 1; visit <= 2; ++visit) {
        clickClose(kCloseManaging);
        h.step(31);
        openGarage();
        const ScreenRect sell = kSellArea;
        const Point overBoth{(std::max(sell.left, kStandLeft[5]) + kStandRight[5]) / 2, 720};
        ASSERT_TRUE(standArea(6, kStandsTopInRow).contains(overBoth) && sell.contains(overBoth));
        click(overBoth);
        EXPECT_EQ(garage().menu, Managing);
        EXPECT_EQ(g().empty6, 2) << "visit " << visit << ": the same release sold nothing";
        h.step(20);
        click(overBoth);
        EXPECT_EQ(g().empty6, 2) << "visit " << visit << ": nor a click 22 steps later";
    }
    waitForControls();
    click(kSellArea);
    EXPECT_EQ(g().empty6, 0);
}

TEST_F(GarageTest, APurchaseNeedsTheMoneyAndRoomInTheFleet) {
    openGarage();
    g().money = kBusModels[3].price - 1;
    unlockEveryFuel();
    clickStand(2, kStandsTopInRow);
    waitForShop();
    click(shopEntryArea(4));
    clickStand(2, kStandsTopShop);
    EXPECT_EQ(garage().menu, Shop);
    EXPECT_EQ(g().empty2, 0);
    EXPECT_EQ(garage().chosenModel(), 4) << "the choice stays";
    g().money += 1;
    clickStand(2, kStandsTopShop);
    EXPECT_EQ(g().money, 0);
    EXPECT_EQ(g().empty2, 2);
    h.step(31);
    EXPECT_EQ(garage().menu, Managing);
    EXPECT_EQ(garage().busInStand(game(), 2)->type, 4);

    // Thirty buses on the map leave no room for another.
    g().money = 10000000;
    for (int k = game().room.count<Bus>(); k < 30; ++k) game().room.create<Bus>(game(), 100.0 * k, 100);
    clickStand(3, kStandsTopManaging);
    waitForShop();
    click(shopEntryArea(1));
    clickStand(3, kStandsTopShop);
    EXPECT_EQ(g().empty3, 0);
    EXPECT_EQ(g().money, 10000000);
    EXPECT_EQ(game().room.count<Bus>(), 30);
    h.step(1);
    const auto notice = drawnImages(art::spr_maximumvehicles);
    ASSERT_EQ(notice.size(), 1u);
    EXPECT_EQ(notice[0].x, 500);
    EXPECT_EQ(notice[0].y, 134);
    const int frame = notice[0].frame;
    h.step(60);
    EXPECT_NE(drawnImages(art::spr_maximumvehicles).at(0).frame, frame) << "it blinks";
}

TEST_F(GarageTest, SalePriceIsValueLessAgeAndNeverPaysADebt) {
    struct Case {
        double age;
        double paid;
        const char* shown;
    };
    openGarage();
    for (const Case c : {Case{100000, 650000, "$650 000"}, Case{750000, 0, "$0"}, Case{800000, 0, "0"}}) {
        g().money = 1000000;
        Bus* bus = buy(1, 1);
        ASSERT_NE(bus, nullptr);
        bus->age = c.age;
        h.step(1);
        EXPECT_EQ(salePrice(*bus), 750000 - c.age);
        EXPECT_EQ(textAt(kPriceAt), c.shown);
        waitForControls();
        g().money = 0;
        click(kSellArea);
        EXPECT_EQ(g().money, c.paid) << "age " << c.age;
        h.step(11);
    }
}

// The shop's close control lies over the traffic-light button, which must not switch on with it.
TEST_F(GarageTest, TheShopsCloseControlSwitchesNoToolOn) {
    openGarage();
    clickStand(1, kStandsTopInRow);
    h.step(30);
    ASSERT_TRUE(kTrafficLightButton.contains(kCloseShop));
    clickClose(kCloseShop);
    EXPECT_EQ(garage().menu, ClosingShop);
    EXPECT_EQ(g().newlamp, 0);
    EXPECT_EQ(g().newstation, 0);
}

// The bus panel's close control and the garage's overlap; the panel opened last takes the click.
TEST_F(GarageTest, OneClickActsOnTheGaragePanelOrTheBusPanelNeverBoth) {
    Bus& bus = game().room.create<Bus>(game(), 75.0 * 23 + 37.5, 75.0 * 27 + 37.5);
    h.step(1);
    h.leftClickCell({23, 27});
    ASSERT_EQ(bus.selected, 1);
    openGarage();
    const Point overBoth{952, 645};
    ASSERT_TRUE(kCloseControl.contains(overBoth));
    ASSERT_TRUE((Circle{kCloseInRow, kCloseRadius}.contains(overBoth)));
    click(overBoth);
    EXPECT_EQ(garage().menu, Closing);
    EXPECT_EQ(bus.selected, 1) << "the bus panel kept its bus";
}

}  // namespace
}  // namespace qv::test
