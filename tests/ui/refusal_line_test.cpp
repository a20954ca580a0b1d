// Every refusal a player meets says why: driven by clicks, each one leaves its line in the screen layer for 180
// frames with a soft sound; a release that ends a flick of the view, or one on a side button, says nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "art/sounds.h"
#include "buses/bus.h"
#include "buses/bus_selector.h"
#include "garage/fuel_station.h"
#include "roads/road_fixture.h"
#include "stations/station_panel.h"
#include "stations/station_upgrade.h"
#include "ui/refusal_banner.h"

namespace qv::test {
namespace {

class RefusalLineTest : public EmptyBoardTest {
public:
    static constexpr Cell kMid{25, 25};
    using EmptyBoardTest::clickButton;
    Harness& harness() { return h; }
    // The view on the middle of the board, so the cells the tests click lie clear of the side buttons.
    void SetUp() override {
        EmptyBoardTest::SetUp();
        h.centreViewOn({25, 25});
    }

    // Whether the last frame shows the text on the screen layer.
    bool shows(const std::string& text) {
        for (const DrawCommand& d : h.game().draws.commands())
            if (d.layer == Layer::Screen && d.kind == DrawKind::Text && d.text == text) return true;
        return false;
    }
    bool anyLine() { return h.game().refusalLine.standing(h.game().steps()) != nullptr; }
    // A straight road along j through the cells, laid with the road tool.
    void layColumn(int i, int fromJ, int toJ) {
        clickButton(kRoadButton);
        for (int j = fromJ; j <= toJ; ++j) h.leftClickCell({i, j});
        clickButton(kRoadButton);
    }
    void tapScreen(Point p) {
        h.pointerAtScreen(p);
        h.press(Button::Left);
        h.release(Button::Left);
    }
    // A press dragged 40 units down the map and let go: a flick of the view, whose release ends the scroll.
    void flickTheView() {
        h.pointerAtScreen({500, 300});
        h.press(Button::Left);
        h.pointerAtScreen({500, 340});
        h.step();
        h.release(Button::Left);
    }
};

struct RefusalCase {
    const char* what;
    std::function<void(RefusalLineTest&)> play;
    std::string line;
};

const RefusalCase kCases[] = {
    {"road on a house",
     [](RefusalLineTest& t) {
         t.harness().game().dshouse.write(25, 25, 1010);
         t.clickButton(kRoadButton);
         t.harness().leftClickCell({25, 25});
     },
     "Road cannot be laid on a house"},
    {"road taken up where there is none",
     [](RefusalLineTest& t) {
         t.clickButton(kRoadButton);
         t.harness().rightClickCell({25, 25});
     },
     "There is no road here to take up"},
    {"station on grass",
     [](RefusalLineTest& t) {
         t.clickButton(kStationButton);
         t.harness().leftClickCell({25, 25});
     },
     "A station needs a road cell"},
    {"station on a bend",
     [](RefusalLineTest& t) {
         t.layColumn(25, 24, 25);
         t.clickButton(kRoadButton);
         t.harness().leftClickCell({26, 25});
         t.clickButton(kRoadButton);
         t.clickButton(kStationButton);
         t.harness().leftClickCell({25, 25});
     },
     "A station needs a straight road or a road end"},
    {"stations touching",
     [](RefusalLineTest& t) {
         t.layColumn(25, 22, 28);
         t.clickButton(kStationButton);
         t.harness().leftClickCell({25, 24});
         t.harness().leftClickCell({25, 25});
     },
     "Stations may not touch"},
    {"light on a straight",
     [](RefusalLineTest& t) {
         t.layColumn(25, 24, 26);
         t.clickButton(kTrafficLightButton);
         t.harness().leftClickCell({25, 25});
     },
     "A traffic light needs a junction of three or four roads"},
    {"nothing to demolish",
     [](RefusalLineTest& t) {
         t.clickButton(kDemolishButton);
         t.harness().rightClickCell({25, 25});
     },
     "There is nothing here to demolish"},
    {"no crack to repair",
     [](RefusalLineTest& t) {
         t.clickButton(kRepairButton);
         t.harness().leftClickCell({25, 25});
     },
     "There is no crack here to repair"},
    {"fuel without money",
     [](RefusalLineTest& t) {
         t.harness().g().money = 0;
         t.tapScreen({700, 30});  // the top bar's fuel figures open the fuel panel
         t.harness().step(45);
         const ScreenRect b = kFuelButtons[0].area;
         t.tapScreen({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
     },
     "Not enough money: $500 000 needed, $0 in the bank"},
    {"station upgrade without money",
     [](RefusalLineTest& t) {
         t.layColumn(25, 23, 27);
         t.clickButton(kStationButton);
         t.harness().leftClickCell({25, 25});
         t.clickButton(kStationButton);
         const Point sign = t.harness().game().room.first<StationPanel>()->position();
         t.harness().pointerAtWorld(sign);
         t.harness().rightClick();
         t.harness().step(50);
         t.harness().g().money = 60000;
         const ScreenRect b = kStationUpgradeButtons[0].button;
         t.harness().leftClickScreen({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
     },
     "Not enough money: $100 000 needed, $60 000 in the bank"},
    {"route pick off a station",
     [](RefusalLineTest& t) {
         t.layColumn(25, 22, 28);
         t.harness().run("create BusPlacer\n");
         t.harness().leftClickCell({25, 26});
         t.harness().run("destroy BusPlacer\n");
         t.harness().leftClickCell({25, 26});
         t.harness().leftClickScreen(kRouteEditorControl.centre);
         t.harness().leftClickCell({25, 23});
     },
     "Pick a station's road cell"},
};

class EveryRefusal : public RefusalLineTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(EveryRefusal, ShowsItsReasonWithTheSoftSound) {
    const RefusalCase& c = GetParam();
    c.play(*this);
    h.step();  // a panel's control acts in its own screen draw, after the top bar has drawn the line's frame
    const std::string* standing = h.game().refusalLine.standing(h.game().steps());
    EXPECT_TRUE(shows(c.line)) << c.what << ": " << (standing ? *standing : std::string("no line"));
    EXPECT_EQ(h.audio().last(), art::sd_refuse) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Clicks, EveryRefusal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(RefusalLineTest, TheLineStandsFor180FramesAndComesBackWithTheNextRefusal) {
    clickButton(kRepairButton);
    h.leftClickCell(kMid);
    const int plays = h.audio().plays();
    h.step(static_cast<int>(RefusalLine::kShownSteps) - 2);
    EXPECT_TRUE(shows("There is no crack here to repair"));
    h.step(2);
    EXPECT_FALSE(shows("There is no crack here to repair"));
    h.leftClickCell(kMid);
    EXPECT_TRUE(shows("There is no crack here to repair"));
    EXPECT_EQ(h.audio().plays(), plays + 1) << "a new gesture is heard again";
}

// Every cell a house: any release that acted would be refused.
TEST_F(RefusalLineTest, AReleaseThatEndsAFlickSaysNothing) {
    h.game().dshouse.fill(1010);
    for (const Circle& tool : {kRoadButton, kStationButton, kTrafficLightButton, kRepairButton}) {
        clickButton(tool);
        flickTheView();
        EXPECT_EQ(h.g().scrolling, 1);
        EXPECT_FALSE(anyLine()) << tool.centre.y;
        h.step(30);  // the view coasts to a stop
        clickButton(tool);
    }
}

// With a map tool on in the route editor, the release is the tool's: road laid on grass is no missed pick.
TEST_F(RefusalLineTest, RoadLaidWhileTheRouteEditorIsOpenSaysNothingOfStops) {
    layColumn(25, 22, 28);
    h.run("create BusPlacer\n");
    h.leftClickCell({25, 26});
    h.run("destroy BusPlacer\n");
    h.leftClickCell({25, 26});
    h.leftClickScreen(kRouteEditorControl.centre);
    ASSERT_EQ(h.g().editable, 1);
    clickButton(kRoadButton);
    h.leftClickCell({26, 24});
    h.step();
    EXPECT_NE(h.game().dsroad.read(26, 24), 0) << "the road is laid";
    EXPECT_FALSE(anyLine()) << "the line says: " << *h.game().refusalLine.standing(h.game().steps());
    h.leftClickCell({25, 23});  // road already: the tool's own refusal is the one line
    h.step();
    EXPECT_TRUE(shows("There is road here already"));
    EXPECT_EQ(h.g().stopcount, 0) << "no stop was picked";

    clickButton(kRoadButton);  // the tool off, the editor still open: a flick of the view picks nothing, silently
    h.step(static_cast<int>(RefusalLine::kShownSteps));
    flickTheView();
    EXPECT_EQ(h.g().scrolling, 1);
    EXPECT_FALSE(anyLine());
}

// One release on a station's road cell with the road tool on in the route editor gets one answer: the stop is
// added and the tool says nothing of the road already there, whether the tool or the editor came on first.
TEST_F(RefusalLineTest, AStopPickedWithTheRoadToolOnIsTheOneAnswer) {
    layColumn(25, 22, 28);
    clickButton(kStationButton);
    h.leftClickCell({25, 23});
    clickButton(kStationButton);
    h.run("create BusPlacer\n");
    h.leftClickCell({25, 26});
    h.run("destroy BusPlacer\n");
    h.leftClickCell({25, 26});
    for (const bool toolFirst : {false, true}) {
        SCOPED_TRACE(toolFirst ? "the road tool on before the editor opened" : "the editor open before the tool");
        if (toolFirst) clickButton(kRoadButton);
        h.leftClickScreen(kRouteEditorControl.centre);
        ASSERT_EQ(h.g().editable, 1);
        if (!toolFirst) clickButton(kRoadButton);
        const int plays = h.audio().plays();
        h.leftClickCell({25, 23});
        h.step();
        EXPECT_EQ(h.g().stopcount, 1) << "the stop is added";
        EXPECT_EQ(h.audio().last(), art::sd_click);
        EXPECT_EQ(h.audio().plays(), plays + 1) << "one sound, the pick's";
        EXPECT_FALSE(anyLine()) << "the line says: " << *h.game().refusalLine.standing(h.game().steps());
        h.leftClickScreen(kRouteEditorControl.centre);
        clickButton(kRoadButton);
        ASSERT_EQ(h.g().editable, 0);
        ASSERT_EQ(h.g().roadbuild, 0);
    }
}

TEST_F(RefusalLineTest, AClickOnASideButtonWithAToolOnSaysNothing) {
    clickButton(kStationButton);  // the cells under every button are grass, where no station stands
    for (const Circle& b : {kDemolishButton, kRepairButton, kStationButton, kRoadButton, kTrafficLightButton}) {
        clickButton(b);
        EXPECT_FALSE(anyLine()) << b.centre.x << ", " << b.centre.y;
    }
}

}  // namespace
}  // namespace qv::test
