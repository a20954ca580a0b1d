// Esc, pressed as a player presses it: it acts as the close control of the topmost thing open, with the latches
// and timers that control leaves behind, and with nothing open it switches the active tool off.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "buses/bus_fixture.h"
#include "buses/bus_selector.h"
#include "buses/route_marker.h"
#include "garage/fuel_station.h"
#include "garage/garage.h"
#include "roads/road_builder.h"
#include "stations/station_panel.h"
#include "ui/achievements.h"
#include "ui/achievements_panel.h"
#include "ui/finance_panel.h"
#include "ui/settings_bar.h"

namespace qv::test {
namespace {

class EscapeKeyTest : public BusTest {
public:
    static constexpr Cell kSite{20, 20}, kBelow{20, 21};
    static constexpr Cell kGarageHall{20, 29};

    Harness& harness() { return h; }
    Game& game() { return h.game(); }
    Globals& g() { return h.g(); }
    void esc() { h.key(key::Escape); }

    // A bus standing on a short road, selected; the view follows it.
    Bus& selectedBus(Cell at = {25, 25}) {
        layRoad({{at.i - 1, at.j}, at, {at.i + 1, at.j}});
        Bus& bus = placeBus(at);
        clickBusPicture(bus);
        EXPECT_EQ(bus.selected, 1);
        return bus;
    }
    void openGarage() {
        h.centreViewOn({23, 28});
        h.step();  // a selected bus takes the view back to itself
        const Point hall = cellCentre(kGarageHall);
        h.pointerAtWorld({hall.x, hall.y - 30});
        h.rightClick();
        h.step(30);
        ASSERT_EQ(game().room.first<Garage>()->clicked, 1);
    }
    void openFuelPanel() {
        h.pointerAtScreen({800, 20});  // the top bar's fuel figures open it on a press
        h.leftClick();
        h.step(45);
        ASSERT_EQ(game().room.first<FuelStation>()->menu, 1);
    }
    StationPanel& openStationPanel() {
        layRoad({kSite, kBelow});
        clickButton(kStationButton);
        h.leftClickCellInView(kSite);
        clickButton(kStationButton);
        StationPanel& sign = *game().room.first<StationPanel>();
        h.centreViewOn(kSite);
        h.pointerAtWorld(sign.position());
        h.rightClick();
        h.step(45);
        EXPECT_EQ(sign.clicked, 1);
        return sign;
    }
    void openSettings() {
        clickButton(kSettingsButton);
        h.step();  // the bar's buttons answer from the frame that shows them
        ASSERT_EQ(g().settings, 1);
    }
    // An achievement won: its notice waits over everything for the player.
    void winDiesel() {
        g().diesel = 0;
        g().achi1 = kAchievementWon;
        g().info = 1;
        h.step();
    }
};

// Each thing that opens alone, how it is opened and what Esc leaves of it at once and once its timers ran.
struct ClosingCase {
    const char* name;
    std::function<void(EscapeKeyTest&)> open;
    std::function<bool(EscapeKeyTest&)> closing;  // right after Esc
    int settleSteps;
    std::function<bool(EscapeKeyTest&)> closed;  // once its timers ran
};

const ClosingCase kClosables[] = {
    {"bus panel", [](EscapeKeyTest& t) { t.selectedBus(); },
     [](EscapeKeyTest& t) {
         const Bus* b = t.game().room.first<Bus>();
         return b->selected == 0 && b->tint == kWhite && t.g().selected == 1 && t.g().stopcount == 0;
     },
     10, [](EscapeKeyTest& t) { return t.g().selected == 0; }},
    {"garage panel", [](EscapeKeyTest& t) { t.openGarage(); },
     [](EscapeKeyTest& t) { return t.game().room.first<Garage>()->clicked == 2 && t.g().clicked == 2; }, 30,
     [](EscapeKeyTest& t) { return t.game().room.first<Garage>()->menu == garage::Closed && t.g().clicked == 0; }},
    {"fuel panel", [](EscapeKeyTest& t) { t.openFuelPanel(); },
     [](EscapeKeyTest& t) { return t.game().room.first<FuelStation>()->menu == 2 && t.g().clicked == 2; }, 30,
     [](EscapeKeyTest& t) { return t.game().room.first<FuelStation>()->clicked == 0 && t.g().clicked == 0; }},
    {"station panel", [](EscapeKeyTest& t) { t.openStationPanel(); },
     [](EscapeKeyTest& t) { return t.game().room.first<StationPanel>()->menu == StationPanel::kClosing; },
     static_cast<int>(StationPanel::kClosingSteps),
     [](EscapeKeyTest& t) { return t.game().room.first<StationPanel>()->clicked == 0 && t.g().stationclicked == 0; }},
    {"finance panel", [](EscapeKeyTest& t) { t.harness().key(kFinanceKey); },
     [](EscapeKeyTest& t) { return !FinancePanel::isOpen(t.game()); }, 0,
     [](EscapeKeyTest& t) { return !FinancePanel::isOpen(t.game()); }},
    {"tutorial", [](EscapeKeyTest& t) { t.g().tutorial = 3; t.harness().step(); },
     [](EscapeKeyTest& t) { return t.g().tutorial == 0; }, 0, [](EscapeKeyTest& t) { return t.g().tutorial == 0; }},
    {"settings bar", [](EscapeKeyTest& t) { t.openSettings(); },
     [](EscapeKeyTest& t) { return t.g().settings == 0; }, 0, [](EscapeKeyTest& t) { return t.g().settings == 0; }},
    {"achievement notice", [](EscapeKeyTest& t) { t.winDiesel(); },
     [](EscapeKeyTest& t) { return t.g().achi1 == kAchievementAcknowledged && t.g().info == 0; }, 0,
     [](EscapeKeyTest& t) { return shownAchievement(t.g()) == nullptr; }},
};

class EachClosable : public EscapeKeyTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(EachClosable, EscClosesItAsItsCloseControlDoes) {
    const ClosingCase& c = GetParam();
    c.open(*this);
    esc();
    EXPECT_TRUE(c.closing(*this));
    h.step(c.settleSteps);
    EXPECT_TRUE(c.closed(*this));
}

INSTANTIATE_TEST_SUITE_P(Things, EachClosable, ::testing::ValuesIn(kClosables), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

// The notice lies over the garage, the garage over the bus panel it opened after; what a panel's latch keeps
// shut stays shut, so the bus panel closes only once the garage's latches are open again.
TEST_F(EscapeKeyTest, EachPressClosesTheTopmostInTurn) {
    Bus& bus = selectedBus({23, 27});  // the garage stays in view
    openGarage();
    winDiesel();
    esc();
    EXPECT_EQ(g().achi1, kAchievementAcknowledged);
    EXPECT_EQ(game().room.first<Garage>()->clicked, 1) << "one thing at a time";
    esc();
    EXPECT_EQ(game().room.first<Garage>()->clicked, 2);
    esc();
    EXPECT_EQ(bus.selected, 1) << "the close control waits while the garage's latch is shut";
    h.step(30);
    esc();
    EXPECT_EQ(bus.selected, 0);
}

// With the route editor open the panel's close control does nothing: its editor control closes the editor.
TEST_F(EscapeKeyTest, TheRouteEditorClosesBeforeTheBusPanel) {
    Bus& bus = selectedBus();
    h.leftClickScreen(kRouteEditorControl.centre);
    ASSERT_TRUE(routeEditorOpen(game()));
    esc();
    EXPECT_FALSE(routeEditorOpen(game()));
    EXPECT_EQ(bus.editable, 0);
    EXPECT_EQ(bus.selected, 1);
    esc();
    EXPECT_EQ(bus.selected, 0);
}

// The tutorial opened from the settings bar lies over it; the new-game confirmation is taken away by its button
// before the bar closes.
TEST_F(EscapeKeyTest, TheSettingsBarClosesAfterWhatItOpened) {
    openSettings();
    h.leftClickScreen(kTutorialButton.centre);
    ASSERT_EQ(g().tutorial, 1);
    h.leftClickScreen(kNewGameButton.centre);
    ASSERT_EQ(g().newgame, 1);
    esc();
    EXPECT_EQ(g().tutorial, 0);
    EXPECT_EQ(g().newgame, 1);
    esc();
    EXPECT_EQ(g().newgame, 0);
    EXPECT_EQ(g().settings, 1);
    esc();
    EXPECT_EQ(g().settings, 0);
}

TEST_F(EscapeKeyTest, TheAchievementsPanelClosesBeforeTheSettingsBar) {
    openSettings();
    h.leftClickScreen(kLeaderboardButton.centre);
    const AchievementsPanel& panel = *game().room.first<AchievementsPanel>();
    ASSERT_TRUE(panel.open());
    h.step();
    esc();
    EXPECT_FALSE(panel.open());
    EXPECT_EQ(g().settings, 1);
}

// With nothing open Esc switches the tool off as its side button does; a bus panel a tool keeps from closing
// waits for the next press.
TEST_F(EscapeKeyTest, WithNothingToCloseEscSwitchesTheToolOff) {
    clickButton(kRoadButton);
    ASSERT_EQ(g().roadbuild, 1);
    esc();
    EXPECT_EQ(g().roadbuild, 0);
    EXPECT_EQ(game().room.first<RoadBuilder>(), nullptr);

    Bus& bus = selectedBus();
    clickButton(kDemolishButton);
    esc();
    EXPECT_EQ(g().demolish, 0);
    EXPECT_EQ(bus.selected, 1);
    esc();
    EXPECT_EQ(bus.selected, 0);
}

}  // namespace
}  // namespace qv::test
