#include <array>

#include "art/catalog.h"
#include "art/sounds.h"
#include "road_fixture.h"
#include "roads/demolish_tool.h"
#include "roads/repair_tool.h"
#include "roads/road_builder.h"
#include "roads/traffic_light_placer.h"
#include "stations/station_placer.h"

namespace qv::test {
namespace {

class MenuTest : public EmptyBoardTest {
protected:
    // How many tool instances exist, and how many tool flags are 1.
    int tools() {
        Room& r = h.game().room;
        return r.count<RoadBuilder>() + r.count<StationPlacer>() + r.count<TrafficLightPlacer>() +
               r.count<DemolishTool>() + r.count<RepairTool>();
    }
    int flags() {
        const Globals& g = h.g();
        return static_cast<int>(g.roadbuild + g.newstation + g.newlamp + g.demolish + g.repair);
    }
    int screenImages(SpriteId sprite, int frame = -1) {
        int n = 0;
        for (const DrawCommand& d : h.game().draws.commands())
            if (d.layer == Layer::Screen && d.sprite == sprite && (frame < 0 || d.frame == frame)) ++n;
        return n;
    }
};

TEST_F(MenuTest, EachButtonSwitchesToItsToolWithOneRelease) {
    struct Case {
        Circle button;
        double Globals::*flag;
        int (*count)(Room&);
    };
    const std::array<Case, 5> cases{{
        {kRoadButton, &Globals::roadbuild, [](Room& r) { return r.count<RoadBuilder>(); }},
        {kStationButton, &Globals::newstation, [](Room& r) { return r.count<StationPlacer>(); }},
        {kTrafficLightButton, &Globals::newlamp, [](Room& r) { return r.count<TrafficLightPlacer>(); }},
        {kDemolishButton, &Globals::demolish, [](Room& r) { return r.count<DemolishTool>(); }},
        {kRepairButton, &Globals::repair, [](Room& r) { return r.count<RepairTool>(); }},
    }};
    h.g().clicked = 1;  // an open panel's latch: the side buttons do not look at it
    clickButton(kSettingsButton);
    for (const Case& c : cases) {
        clickButton(c.button);
        EXPECT_EQ(c.count(h.game().room), 1);
        EXPECT_EQ(h.g().*c.flag, 1);
        EXPECT_EQ(tools(), 1);
        EXPECT_EQ(flags(), 1);
        EXPECT_EQ(h.g().settings, 0);
        EXPECT_EQ(h.audio().last(), art::sd_click);
    }
    clickButton(kRepairButton);  // the active tool's button again: Idle
    EXPECT_EQ(tools(), 0);
    EXPECT_EQ(flags(), 0);
}

TEST_F(MenuTest, NewToolDoesNotSeeTheReleaseThatCreatedIt) {
    h.game().dsroad.write(10, 10, 7);  // any release the road builder sees lays this tile
    clickButton(kRoadButton);
    ASSERT_EQ(h.g().roadbuild, 1);
    EXPECT_EQ(roadTiles(), 0);
    h.leftClick();  // the same spot: the button's release, not the builder's, switches it off
    EXPECT_EQ(roadTiles(), 0);
    EXPECT_EQ(h.g().roadbuild, 0);
    clickButton(kRoadButton);
    h.leftClickCell({30, 30});  // a release on the map is the builder's
    EXPECT_EQ(roadTiles(), 2);
}

TEST_F(MenuTest, SettingsRemovesTheToolAndASecondPressReturnsToIdle) {
    clickButton(kStationButton);
    clickButton(kSettingsButton);
    EXPECT_EQ(tools(), 0);
    EXPECT_EQ(flags(), 0);
    EXPECT_EQ(h.g().settings, 1);
    EXPECT_EQ(h.audio().last(), art::sd_menu);
    h.step();
    EXPECT_EQ(screenImages(art::spr_sidebutton_01, 11), 1);
    clickButton(kSettingsButton);
    EXPECT_EQ(h.g().settings, 0);
    EXPECT_EQ(tools(), 0);
}

TEST_F(MenuTest, HelpCardShowsTheActiveTool) {
    h.g().tutorial = 0;
    toggleHelpCards();
    clickButton(kDemolishButton);
    h.step();
    EXPECT_EQ(screenImages(art::spr_infos, 9), 1);
    clickButton(kSettingsButton);
    h.step();
    EXPECT_EQ(screenImages(art::spr_infos, 11), 1);
    h.g().tutorial = 1;  // the settings card gives way to a tutorial page
    h.step();
    EXPECT_EQ(screenImages(art::spr_infos), 0);
    h.g().helpy = 0;
    clickButton(kRoadButton);
    h.step();
    EXPECT_EQ(screenImages(art::spr_infos), 0);
}

TEST_F(MenuTest, ButtonsAndCardAreDimmedAtNight) {
    h.g().tutorial = 0;  // a new game's first tutorial page has a shade of its own
    toggleHelpCards();
    h.step();
    EXPECT_EQ(screenImages(art::spr_overlayblack), 0);
    clickButton(kRoadButton);
    h.g().daytime = 1;
    h.step();
    ASSERT_EQ(h.g().daytime, 1);
    EXPECT_EQ(screenImages(art::spr_sidebutton_01), 6);
    EXPECT_EQ(screenImages(art::spr_overlayblack), 6);
    EXPECT_EQ(screenImages(art::spr_overlayblack_02), 1);
}

}  // namespace
}  // namespace qv::test
