// A click on a control or card of the screen layer is that control's alone: whatever tool is on, the map cell
// under it never changes, and a station under it is never picked or opened.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "buses/bus.h"
#include "buses/bus_selector.h"
#include "buses/route_marker.h"
#include "garage/fuel_station.h"
#include "roads/map_tools_fixture.h"
#include "stations/station.h"
#include "stations/station_panel.h"
#include "ui/top_bar.h"

namespace qv::test {
namespace {

class ClickThroughTest : public MapToolsTest {
protected:
    // Everything a tool could change under a click.
    struct Board {
        std::vector<double> roads, houses;
        int lights, cracks, stations;
        bool operator==(const Board&) const = default;
    };
    Board board() {
        Board b{{}, {}, lights(), cracks(), game().room.count<Station>()};
        for (int i = 0; i < kBoardCols; ++i)
            for (int j = 0; j < kBoardRows; ++j) {
                b.roads.push_back(game().dsroad.read(i, j));
                b.houses.push_back(game().dshouse.read(i, j));
            }
        return b;
    }
    Game& game() { return h.game(); }
    Cell cellUnderScreen(Point p) {
        h.pointerAtScreen(p);
        h.step();
        return cellOfWorld(game().input.world(0, game().view));
    }
    void writeRoad(Cell c, double shape) {
        game().dsroad.write(c.i, c.j, shape);
        setHouse(c, 1);
        game().mproad.setFree(c.i, c.j, true);
    }
    // Scrolls the map so that the world point shows at the screen point (the window is the screen's size).
    void scrollSoThat(Point world, Point screen) {
        game().view.x = world.x - screen.x * game().view.w / kScreenWidth;
        game().view.y = world.y - screen.y * game().view.h / kScreenHeight;
    }
    void click(Button b) {
        if (b == Button::Left) h.leftClick();
        else h.rightClick();
        h.step();
    }
};

// What each tool would change on the cell: free land takes road, a road end takes a station, a crossing takes a
// light, road is removed and demolished, a crack is repaired.
enum class Site { FreeLand, Road, RoadEnd, Crossing, Cracked };
struct ToolCase {
    const char* name;
    Circle button;
    double Globals::*flag;
    Site forLeft, forRight;
};
constexpr std::array<ToolCase, 5> kTools{{
    {"road", kRoadButton, &Globals::roadbuild, Site::FreeLand, Site::Road},
    {"station", kStationButton, &Globals::newstation, Site::RoadEnd, Site::RoadEnd},
    {"traffic light", kTrafficLightButton, &Globals::newlamp, Site::Crossing, Site::Crossing},
    {"demolish", kDemolishButton, &Globals::demolish, Site::Road, Site::Road},
    {"repair", kRepairButton, &Globals::repair, Site::Cracked, Site::Cracked},
}};

struct Target {
    const char* name;
    Point at;
};
const std::array<Target, 10> kTargets{{
    {"road button", kRoadButton.centre},
    {"station button", kStationButton.centre},
    {"traffic-light button", kTrafficLightButton.centre},
    {"demolish button", kDemolishButton.centre},
    {"repair button", kRepairButton.centre},
    {"settings button", kSettingsButton.centre},
    {"help card", {500, 134}},
    {"help card's corner", {280, 190}},
    {"top bar's money", kTopBarMoneyAt},
    {"top bar's end", {960, 55}},
}};

TEST_F(ClickThroughTest, AClickOnASideButtonTheHelpCardOrTheTopBarChangesNoCellWhateverToolIsOn) {
    toggleHelpCards();
    ASSERT_EQ(h.g().helpy, 1);
    for (const ToolCase& tool : kTools) {
        for (const Target& target : kTargets) {
            for (const Button b : {Button::Left, Button::Right}) {
                SCOPED_TRACE(testing::Message() << tool.name << " tool, " << (b == Button::Left ? "left" : "right")
                                                << " click on the " << target.name);
                if (h.g().*tool.flag != 1) clickButton(tool.button);
                ASSERT_EQ(h.g().*tool.flag, 1);
                h.step();  // the frame that shows the help card
                const Cell under = cellUnderScreen(target.at);
                ASSERT_TRUE(onBoard(under.i, under.j));
                switch (b == Button::Left ? tool.forLeft : tool.forRight) {
                    case Site::FreeLand: setHouse(under, kFreeLand); break;
                    case Site::Road: writeRoad(under, 1); break;
                    case Site::RoadEnd: writeRoad(under, 2); break;
                    case Site::Crossing: writeRoad(under, 16); break;
                    case Site::Cracked:
                        writeRoad(under, 1);
                        if (cracksOn(under) == 0) addCrack(game(), under);
                        break;
                }
                const Board before = board();
                click(b);
                EXPECT_TRUE(board() == before);
            }
        }
    }
}

// The buttons still do their own work: the click that switches the station tool on with the road tool active
// lays no road under the station button.
TEST_F(ClickThroughTest, TheButtonUnderTheClickStillActs) {
    clickButton(kRoadButton);
    const Cell under = cellUnderScreen(kStationButton.centre);
    setHouse(under, kFreeLand);
    click(Button::Left);
    EXPECT_EQ(h.g().newstation, 1);
    EXPECT_EQ(h.g().roadbuild, 0);
    EXPECT_EQ(road(under), 0);
}

// A press on a control that slides off onto the map is still the control's gesture; a press on the map released
// on a control is neither the map's nor, as a gesture belongs to where it was pressed, the control's.
TEST_F(ClickThroughTest, AGesturePressedOrReleasedOnAControlIsNotTheMaps) {
    // Sideways, so the view does not coast and the road tool would lay road on a release of its own. A drag from
    // the map moves the view, and the board is free land wherever the release comes.
    constexpr Point kMapPoint{600, kRoadButton.centre.y};
    clickButton(kRoadButton);
    const Board before = board();
    const auto drag = [&](Point from, Point to) {
        h.pointerAtScreen(from);
        h.press(Button::Left);
        h.pointerAtScreen(to);
        h.step();  // the tool follows the pointer
        h.release(Button::Left);
        h.step();
    };
    drag(kRoadButton.centre, kMapPoint);
    EXPECT_TRUE(board() == before) << "pressed on the road button";
    EXPECT_EQ(h.g().roadbuild, 1) << "released off it: the button did nothing either";

    drag(kMapPoint, kDemolishButton.centre);
    EXPECT_TRUE(board() == before) << "released on the demolish button";
    EXPECT_EQ(h.g().demolish, 0);
}

// A press on a control is no grip on the map: dragged off onto the map it scrolls nothing, nor does the view coast
// after it. The wheel over a button, the top bar or a panel zooms nothing either; over the map it does.
TEST_F(ClickThroughTest, ADragFromAControlOrTheWheelOverOneLeavesTheViewAlone) {
    const auto viewAt = [&] { return std::array<double, 4>{game().view.x, game().view.y, game().view.w, game().view.h}; };
    const auto before = viewAt();
    h.pointerAtScreen(kRoadButton.centre);
    h.press(Button::Left);
    h.pointerAtScreen({600, 500});  // far down: a drag of the map would coast on after it
    h.step();
    h.release(Button::Left);
    h.step(10);
    EXPECT_EQ(viewAt(), before) << "dragged from the road button";

    h.pointerAtScreen({800, 20});  // the top bar's fuel figures open the fuel panel on a press
    h.leftClick();
    h.step(45);
    ASSERT_EQ(game().room.first<FuelStation>()->menu, 1);
    for (const Point over : {kRoadButton.centre, kTopBarMoneyAt, Point{512, 560}}) {
        SCOPED_TRACE(testing::Message() << "wheel at " << over.x << ", " << over.y);
        h.pointerAtScreen(over);
        h.step();
        h.wheel(false);
        EXPECT_EQ(viewAt(), before);
    }
    h.pointerAtScreen({512, 300});
    h.step();
    h.wheel(false);
    EXPECT_GT(game().view.w, before[2]) << "over the map the wheel zooms out";
}

// A panel's backdrop hides the map under it as its controls do: with the road tool on over the open fuel panel,
// a click on the backdrop between its buttons lays nothing.
TEST_F(ClickThroughTest, APanelsBackdropHidesTheMapUnderIt) {
    FuelStation& fuel = *game().room.first<FuelStation>();
    h.pointerAtScreen({800, 20});  // the top bar's fuel figures open the panel on a press
    h.leftClick();
    ASSERT_EQ(fuel.menu, 1);
    h.step(45);
    clickButton(kRoadButton);
    ASSERT_EQ(h.g().roadbuild, 1);
    const Point backdrop{512, 560};
    const Cell under = cellUnderScreen(backdrop);
    setHouse(under, kFreeLand);
    click(Button::Left);
    EXPECT_EQ(road(under), 0);
    EXPECT_EQ(fuel.menu, 1) << "nor did it close the panel";
}

// No station sign opens through a control over it, and no route pick is made through one.
TEST_F(ClickThroughTest, NoSignOpensAndNoStopIsPickedThroughAControl) {
    constexpr Cell kSite{20, 20}, kBelow{20, 21};
    writeRoad(kSite, 2);
    writeRoad(kBelow, 9);
    clickButton(kStationButton);
    h.leftClickCellInView(kSite);
    clickButton(kStationButton);
    ASSERT_EQ(game().room.count<Station>(), 1);
    StationPanel& sign = *game().room.first<StationPanel>();

    scrollSoThat(sign.position(), kDemolishButton.centre);
    h.pointerAtWorld(sign.position());
    h.rightClick();
    h.step();
    EXPECT_EQ(sign.clicked, 0) << "the sign under the button stays shut";
    scrollSoThat(sign.position(), {512, 384});
    h.pointerAtWorld(sign.position());
    h.rightClick();
    ASSERT_EQ(sign.clicked, 1) << "and opens where nothing lies over it";
    h.rightClick();
    h.step(31);

    Bus& bus = game().room.create<Bus>(game(), gridCentre(kBelow).x, gridCentre(kBelow).y);
    h.step();
    h.leftClickCellInView(kBelow);
    ASSERT_EQ(bus.selected, 1);
    h.leftClickScreen(kRouteEditorControl.centre);
    ASSERT_TRUE(routeEditorOpen(game()));
    scrollSoThat(cellCentre(kSite), kDemolishButton.centre);
    h.leftClickCell(kSite);
    EXPECT_EQ(h.g().stopcount, 0) << "no pick under the button";
    h.leftClickCellInView(kSite);
    EXPECT_EQ(h.g().stopcount, 1) << "one where nothing lies over the station";
}

}  // namespace
}  // namespace qv::test
