// Every hit area of the screen layer in one list. Controls added to the game's own go into kAddedControls, and
// none of them may share a point with a control of the game's own, so a click on one never lands on two.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "buses/bus_selector.h"
#include "garage/fuel_station.h"
#include "garage/garage_layout.h"
#include "stations/station_menu.h"
#include "ui/achievements.h"
#include "ui/finance_panel.h"
#include "ui/new_game.h"
#include "ui/settings_bar.h"
#include "ui/speed_control.h"
#include "ui/top_bar.h"
#include "ui/tutorial.h"
#include "ui/warning_list.h"
#include "world/side_buttons.h"

namespace qv::test {
namespace {

struct NamedArea {
    const char* name;
    HitArea area;
};

template <std::size_t N>
void addAll(std::vector<NamedArea>& to, const char* name, const std::array<HitArea, N>& areas) {
    for (const HitArea& a : areas) to.push_back({name, a});
}

// The controls and cards the game's rules place, panel by panel.
std::vector<NamedArea> gamesOwnAreas() {
    using namespace garage;
    std::vector<NamedArea> all;
    addAll(all, "side buttons", kSideButtons);
    all.push_back({"help card", kHelpCard});
    for (const Circle& c : {kSaveAndQuitButton, kSoundButton, kLightsButton, kDaySettingButton, kTutorialButton,
                            kHelpCardsButton, kContactButton, kNewGameButton, kLeaderboardButton})
        all.push_back({"settings bar", c});
    all.push_back({"new-game confirmation", kNewGameCard});
    all.push_back({"tutorial page", kTutorialPage});
    all.push_back({"tutorial close", kTutorialClose});
    all.push_back({"top bar", kTopBarArea});
    all.push_back({"top bar's fuel figures", kFuelFiguresArea});
    addAll(all, "station panel", kStationMenuControls);
    addAll(all, "garage row of stands", kRowControls);
    addAll(all, "garage management", kManagingControls);
    addAll(all, "garage shop", kShopControls);
    addAll(all, "fuel panel", kFuelPanelControls);
    addAll(all, "bus panel", kBusPanelControls);
    all.push_back({"achievement notice's acknowledge", kAchievementAcknowledge});
    return all;
}

// Controls added to the game beside its own: add each new one here. Tooltips take no gesture and have no area.
// The achievement notice, the achievements panel, the upload error box and the finance panel are left out on
// purpose: they lie over the game's own controls while they show and take every gesture there.
std::vector<NamedArea> addedControls() {
    std::vector<NamedArea> all{{"pause button", kPauseButton}};
    for (const ScreenRect& r : kSpeedButtons) all.push_back({"speed button", r});
    all.push_back({"finance panel's control", kFinanceButton});
    addAll(all, "warning line's button", warning_layout::kControls);
    return all;
}

bool overlap(const Circle& a, const Circle& b) {
    return std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y) <= a.radius + b.radius;
}
bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}
bool overlap(const Circle& c, const ScreenRect& r) {
    const double x = std::clamp(c.centre.x, r.left, r.right);
    const double y = std::clamp(c.centre.y, r.top, r.bottom);
    return std::hypot(c.centre.x - x, c.centre.y - y) <= c.radius;
}
bool overlap(const ScreenRect& r, const Circle& c) { return overlap(c, r); }
bool overlap(const HitArea& a, const HitArea& b) {
    return std::visit([](const auto& x, const auto& y) { return overlap(x, y); }, a, b);
}

TEST(ScreenAreasTest, TheOverlapTestSeesSharedPointsOnly) {
    struct Case {
        const char* name;
        HitArea a, b;
        bool shared;
    };
    const std::array<Case, 6> cases{{
        {"circles touching", Circle{{0, 0}, 10}, Circle{{20, 0}, 10}, true},
        {"circles apart", Circle{{0, 0}, 10}, Circle{{20.1, 0}, 10}, false},
        {"rectangles sharing an edge", ScreenRect{0, 0, 10, 10}, ScreenRect{10, 0, 20, 10}, true},
        {"rectangles apart", ScreenRect{0, 0, 10, 10}, ScreenRect{10.1, 0, 20, 10}, false},
        {"circle beside a corner", Circle{{17, 17}, 9}, ScreenRect{0, 0, 10, 10}, false},
        {"circle over a corner", Circle{{17, 17}, 10}, ScreenRect{0, 0, 10, 10}, true},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(overlap(c.a, c.b), c.shared) << c.name;
        EXPECT_EQ(overlap(c.b, c.a), c.shared) << c.name << ", the other way round";
    }
}

TEST(ScreenAreasTest, NoAddedControlSharesAPointWithOneOfTheGamesOwn) {
    const std::vector<NamedArea> own = gamesOwnAreas();
    for (const NamedArea& a : addedControls())
        for (const NamedArea& o : own) EXPECT_FALSE(overlap(a.area, o.area)) << a.name << " lies over the " << o.name;
}

// The rectangle the top bar's home release answers in is the game's own, and nothing added may go there.
TEST(ScreenAreasTest, AControlInTheTopBarWouldBeCaught) {
    const HitArea finance = ScreenRect{100, 20, 140, 50};
    const std::vector<NamedArea> own = gamesOwnAreas();
    EXPECT_TRUE(std::ranges::any_of(own, [&](const NamedArea& o) { return overlap(finance, o.area); }));
    const HitArea corner = Circle{{28, 36}, 24};  // the screen's top-left corner, free of every control
    EXPECT_FALSE(std::ranges::any_of(own, [&](const NamedArea& o) { return overlap(corner, o.area); }));
}

}  // namespace
}  // namespace qv::test
