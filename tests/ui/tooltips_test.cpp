// Tooltips: a mouse pointer that rests 30 frames on a control or a top-bar figure shows its name and use beside
// it, and moving, a button or a finger takes it away; every control of the menus and panels has one, and its box
// stays on the screen and over everything, night or day.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "buses/bus_models.h"
#include "buses/bus_selector.h"
#include "garage/fuel_station.h"
#include "garage/garage_fixture.h"
#include "stations/station_menu.h"
#include "ui/finance_panel.h"
#include "ui/settings_bar.h"
#include "ui/speed_control.h"
#include "ui/tooltips.h"
#include "ui/top_bar.h"
#include "ui/warning_list.h"
#include "world/fuel_kinds.h"

namespace qv::test {
namespace {

// The tooltip's name line in this frame's screen layer, or "" when none shows.
std::string tooltipShown(Game& game) {
    const auto& all = game.draws.commands();
    std::vector<const DrawCommand*> texts;
    for (const DrawCommand& d : all)
        if (d.layer == Layer::Screen && d.kind == DrawKind::Text && d.font == kTooltipNameFont) texts.push_back(&d);
    for (const Tooltip& t : tooltips())
        for (const DrawCommand* d : texts)
            if (d->text == t.name && d->x < kScreenWidth) return t.name;
    return "";
}

// The first line of a tooltip's text, as its box wraps it.
std::string firstTextLine(const std::string& name) {
    for (const Tooltip& t : tooltips())
        if (t.name == name) return tooltipBox(t, {0, 0}).lines.at(1);
    return "(no such tooltip)";
}

bool textDrawn(Game& game, const std::string& words) {
    return std::ranges::any_of(game.draws.commands(), [&](const DrawCommand& d) {
        return d.layer == Layer::Screen && d.kind == DrawKind::Text && d.text == words;
    });
}

class TooltipTest : public ::testing::Test {
protected:
    void SetUp() override { h.step(32); }
    // The mouse comes to the point and rests there for the steps.
    void restAt(Point p, int steps = kTooltipSteps) {
        h.pointerAtScreen(p);
        h.step();
        h.step(steps);
    }
    Harness h{7};
};

TEST_F(TooltipTest, ShowsAfterThirtyStillFramesAndGoesWhenThePointerMovesOrAButtonIsPressed) {
    restAt(kRoadButton.centre, kTooltipSteps - 1);
    EXPECT_EQ(tooltipShown(h.game()), "") << "29 still frames are not enough";
    h.step();
    EXPECT_EQ(tooltipShown(h.game()), "Road");
    EXPECT_TRUE(textDrawn(h.game(), firstTextLine("Road")));

    h.pointerAtScreen({kRoadButton.centre.x + 2, kRoadButton.centre.y});
    h.step();
    EXPECT_EQ(tooltipShown(h.game()), "") << "the pointer moved";
    h.step(kTooltipSteps);
    EXPECT_EQ(tooltipShown(h.game()), "Road") << "it rests again";
    h.press(Button::Left);
    EXPECT_EQ(tooltipShown(h.game()), "") << "a button is pressed";
    h.step(kTooltipSteps + 5);
    EXPECT_EQ(tooltipShown(h.game()), "") << "none while the button is held";
    h.release(Button::Left);
    h.step(kTooltipSteps);
    EXPECT_EQ(tooltipShown(h.game()), "Road");
}

TEST_F(TooltipTest, NamesTheControlOrFigureUnderThePointer) {
    const struct {
        Point at;
        const char* name;
    } cases[] = {
        {kSettingsButton.centre, "Settings"},
        {kDemolishButton.centre, "Demolish"},
        {kTopBarMoneyAt, "Money"},
        {kTopBarBusesAt, "Buses"},
        {kTopBarFuelStocks[0].at, "Gasoline"},
        {kTopBarFuelStocks[4].at, "Hydro"},
        {{80, 35}, "Home view"},  // the bar beside its figures
        {kFinanceButton.centre, "Finance"},
        {{(kPauseButton.left + kPauseButton.right) / 2, kPauseButton.top + 5}, "Pause"},
        {{kSpeedButtons[2].left + 3, kSpeedButtons[2].bottom - 3}, "Speed 4\u00d7"},  // as its button reads
        {{512, 500}, ""},  // the map
    };
    for (const auto& c : cases) {
        restAt(c.at);
        EXPECT_EQ(tooltipShown(h.game()), c.name) << "at " << c.at.x << ", " << c.at.y;
    }
    // The settings bar's buttons show from the frame after the one that opened it.
    h.leftClickScreen(kSettingsButton.centre);
    restAt(kNewGameButton.centre);
    EXPECT_EQ(tooltipShown(h.game()), "New game");
    EXPECT_TRUE(textDrawn(h.game(), firstTextLine("New game")));
}

TEST_F(TooltipTest, AFingerNeverShowsOne) {
    h.pointerAtScreen(kRoadButton.centre);
    h.fingerDown();
    h.step(2 * kTooltipSteps);
    EXPECT_EQ(tooltipShown(h.game()), "");
    h.fingerUp();
    h.step(2 * kTooltipSteps);
    EXPECT_EQ(tooltipShown(h.game()), "") << "nor where it was lifted";
}

TEST_F(TooltipTest, LiesOverEveryPanelAndTheNightShade) {
    h.g().daytime = 1;  // the screen layer's night overlays need no night tiles
    restAt(kTopBarMoneyAt);
    ASSERT_EQ(tooltipShown(h.game()), "Money");
    double tooltipDepth = 0, lowestOther = 1e9;
    for (const DrawCommand& d : h.game().draws.commands()) {
        if (d.layer != Layer::Screen) continue;
        if (d.kind == DrawKind::Text && d.text == "Money") tooltipDepth = d.depth;
    }
    for (const DrawCommand& d : h.game().draws.commands())
        if (d.layer == Layer::Screen && d.depth != tooltipDepth) lowestOther = std::min(lowestOther, d.depth);
    EXPECT_LT(tooltipDepth, lowestOther) << "the overlays of the night and every panel lie under it";
}

class TooltipOverGarageTest : public GarageTest {};

TEST_F(TooltipOverGarageTest, NamesThePanelsControlsAndNotTheMapUnderThem) {
    openGarage();
    h.pointerAtScreen(garage::kCloseInRow);
    h.step(kTooltipSteps + 1);
    EXPECT_EQ(tooltipShown(game()), "Close");
    const ScreenRect stand = garage::standArea(2, garage::kStandsTopInRow);
    h.pointerAtScreen({(stand.left + stand.right) / 2, (stand.top + stand.bottom) / 2});
    h.step(kTooltipSteps + 1);
    EXPECT_EQ(tooltipShown(game()), "Stand 2");
    h.leftClick();  // the free stand opens the shop
    ASSERT_EQ(garage().menu, garage::Shop);
    const ScreenRect entry = garage::shopEntryArea(3);
    h.pointerAtScreen({entry.left + 10, entry.top + 10});
    h.step(kTooltipSteps + 1);
    EXPECT_EQ(tooltipShown(game()), kBusModels[2].name);
}

// Every control of the menus and panels, as their panels show them to the gesture rule.
std::vector<HitArea> everyControl() {
    std::vector<HitArea> all(kSideButtons.begin(), kSideButtons.end());
    for (const Circle& c : {kSaveAndQuitButton, kSoundButton, kLightsButton, kDaySettingButton, kTutorialButton,
                            kHelpCardsButton, kContactButton, kNewGameButton, kLeaderboardButton, kFinanceButton,
                            kFinancePanelClose})
        all.push_back(c);
    all.push_back(kPauseButton);
    all.insert(all.end(), kSpeedButtons.begin(), kSpeedButtons.end());
    all.push_back(kTopBarArea);
    all.insert(all.end(), garage::kRowControls.begin(), garage::kRowControls.end());
    all.insert(all.end(), garage::kManagingControls.begin(), garage::kManagingControls.end());
    all.insert(all.end(), garage::kShopControls.begin(), garage::kShopControls.end());
    all.insert(all.end(), kFuelPanelControls.begin(), kFuelPanelControls.end());
    all.insert(all.end(), kStationMenuControls.begin(), kStationMenuControls.end());
    all.insert(all.end(), kBusPanelControls.begin(), kBusPanelControls.end());
    all.insert(all.end(), warning_layout::kControls.begin(), warning_layout::kControls.end());
    return all;
}

Point centreOf(const HitArea& a) {
    if (const auto* c = std::get_if<Circle>(&a)) return c->centre;
    const auto& r = std::get<ScreenRect>(a);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A model whose fuel kind is still locked cannot be chosen, so its tooltip says where it is unlocked.
TEST(TooltipTable, AModelOnALockableFuelSaysItIsUnlockedInTheFuelShopFirst) {
    for (const BusModel& m : kBusModels) {
        const auto tip = std::ranges::find_if(tooltips(), [&](const Tooltip& t) { return t.name == m.name; });
        ASSERT_NE(tip, tooltips().end()) << m.name;
        EXPECT_EQ(tip->text.find("unlocked in the fuel shop") != std::string::npos, fuelLockable(m.fuel)) << m.name;
    }
}

TEST(TooltipTable, EveryControlHasOneAndNoTwoShareAnArea) {
    for (const HitArea& control : everyControl()) {
        const Point at = centreOf(control);
        const Tooltip* tip = tooltipFor(control, at);
        ASSERT_NE(tip, nullptr) << "the control at " << at.x << ", " << at.y;
        EXPECT_FALSE(tip->name.empty());
        EXPECT_FALSE(tip->text.empty());
    }
    const std::span<const Tooltip> all = tooltips();
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = a + 1; b < all.size(); ++b)
            EXPECT_FALSE(all[a].area == all[b].area) << all[a].name << " and " << all[b].name;
    for (const Tooltip& t : all)
        EXPECT_TRUE(!t.figure || contains(kTopBarArea, centreOf(t.area))) << t.name << " stands on the bar";
}

TEST(TooltipTable, EveryBoxStaysOnTheScreenWhereverThePointerIs) {
    const Point corners[] = {{0, 0}, {kScreenWidth, 0}, {0, kScreenHeight}, {kScreenWidth, kScreenHeight},
                             {512, 384}, {1000, 700}};
    for (const Tooltip& t : tooltips()) {
        for (const Point p : corners) {
            const TooltipBox b = tooltipBox(t, p);
            EXPECT_GE(b.box.left, 0) << t.name;
            EXPECT_GE(b.box.top, 0) << t.name;
            EXPECT_LE(b.box.right, kScreenWidth) << t.name;
            EXPECT_LE(b.box.bottom, kScreenHeight) << t.name;
            EXPECT_FALSE(b.box.contains(p)) << t.name << ": the box hides the point the pointer rests on";
        }
    }
}

}  // namespace
}  // namespace qv::test
