// The route editor's marks: each leg the bus cannot drive shows a dashed line and a red cross, a route whose
// roads miss the fuel station or the garage says so in one line, and laying the missing road clears both at once.
#include <gtest/gtest.h>

#include <string>

#include "bus_fixture.h"
#include "buses/bus_selector.h"
#include "buses/route_check.h"
#include "world/side_buttons.h"

namespace qv::test {
namespace {

class RouteCheckTest : public BusTest {
protected:
    static constexpr Cell kFirst{24, kRow}, kSecond{28, kRow}, kApart{22, 20};

    void placeStation(Cell c) {
        clickButton(kStationButton);
        h.leftClickCellInView(c);
        clickButton(kStationButton);
        ASSERT_TRUE(isStationBuilding(h.game().dshouse.read(c.i, c.j))) << c.i << ", " << c.j;
    }
    // A bus on the straight road with a route of three stations, the last on a road of its own, in the editor.
    Bus& busInEditor() {
        layStraightRoad();
        layRoadAlong({{21, 20}, kApart, {23, 20}});
        placeStation(kFirst);
        placeStation(kSecond);
        placeStation(kApart);
        Bus& bus = placeBus({26, kRow});
        giveRoute(bus, {kFirst, kSecond, kApart});
        h.step(2);
        h.leftClickCell({26, kRow});
        EXPECT_EQ(bus.selected, 1);
        h.leftClickScreen(kRouteEditorControl.centre);
        EXPECT_EQ(h.g().editable, 1);
        return bus;
    }
    int crossesShown() {
        int n = 0;
        for (const DrawCommand& c : frame()) n += c.layer == Layer::World && c.text == "\u2716" ? 1 : 0;
        return n;
    }
    std::string noteShown() {
        for (const DrawCommand& c : frame())
            if (c.layer == Layer::Screen && c.kind == DrawKind::Text && c.text.starts_with("No road")) return c.text;
        return "";
    }
    std::vector<int> undrivableStops(Bus& bus) {
        std::vector<int> stops;
        for (const RouteLeg& leg : routeLegs(h.game(), bus))
            if (!leg.drivable) stops.push_back(leg.stop);
        return stops;
    }
};

TEST_F(RouteCheckTest, LegsWithNoWayAreMarkedAndTheMissingRoadClearsThem) {
    Bus& bus = busInEditor();
    h.step(1);
    EXPECT_EQ(crossesShown(), 3);
    h.leftClickScreen(kRouteEditorControl.centre);
    h.step(1);
    EXPECT_EQ(crossesShown(), 0) << "no marks outside the editor";
    h.leftClickScreen(kRouteEditorControl.centre);
    h.step(1);
    // From the garage point (no road leads there) to stop 1, from stop 2 to the station apart, and back to stop 1.
    EXPECT_EQ(undrivableStops(bus), (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(crossesShown(), 3);
    EXPECT_EQ(noteShown(), "No road from this route reaches the fuel station or the garage");

    layRoadAlong({{21, 21}, {21, 22}, {21, 23}, {21, 24}});
    h.step(1);
    EXPECT_EQ(undrivableStops(bus), (std::vector<int>{1})) << "the station apart is joined to the others";
    EXPECT_EQ(crossesShown(), 1);

    layRoadAlong({{23, 26}});
    h.step(1);
    EXPECT_EQ(noteShown(), "No road from this route reaches the garage");
    layRoadAlong({{21, 26}, {21, 27}, {21, 28}, {21, 29}});
    h.step(1);
    EXPECT_TRUE(undrivableStops(bus).empty());
    EXPECT_EQ(crossesShown(), 0);
    EXPECT_EQ(noteShown(), "");

}

TEST_F(RouteCheckTest, ARouteWithoutStopsHasNoLegsAndNoNote) {
    layStraightRoad();
    Bus& bus = placeBus({26, kRow});
    EXPECT_TRUE(routeLegs(h.game(), bus).empty());
    EXPECT_EQ(depotReachNote(h.game(), bus), "");
}

}  // namespace
}  // namespace qv::test
