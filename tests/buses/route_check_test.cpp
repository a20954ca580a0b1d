// The route editor's marks: each leg the bus cannot drive shows a dashed line and a red cross, a route whose
// roads miss the fuel station or the garage says so in one line, and laying the missing road clears both at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus_fixture.h"
#include "buses/bus_selector.h"
#include "buses/route_check.h"
#include "world/side_buttons.h"

namespace qv::test {
namespace {

class RouteCheckTest : public BusTest {
public:
    static constexpr Cell kFirst{24, kRow}, kSecond{28, kRow}, kApart{22, 20};

    void placeStation(Cell c) {
        clickButton(kStationButton);
        h.leftClickCellInView(c);
        clickButton(kStationButton);
        ASSERT_TRUE(isStationBuilding(h.game().dshouse.read(c.i, c.j))) << c.i << ", " << c.j;
    }
    // A bus on the straight road with a route of three stations, the last on a road of its own, in the editor.
    Bus& busInEditor(const std::vector<Cell>& route = {kFirst, kSecond, kApart}) {
        layStraightRoad();
        layRoadAlong({{21, 20}, kApart, {23, 20}});
        placeStation(kFirst);
        placeStation(kSecond);
        placeStation(kApart);
        Bus& bus = placeBus({26, kRow});
        for (std::size_t k = 0; k < route.size(); ++k) bus.setStop(static_cast<int>(k) + 1, gridCentre(route[k]));
        bus.localstops = static_cast<double>(route.size());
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

// The note names the stops that are cut off, and says "this route" only when every stop is.
struct NoteCase {
    const char* name;
    std::vector<Cell> route;
    bool garageRoad;  // the fuel station is joined to the straight road in every case
    const char* says;
};

class DepotNote : public RouteCheckTest, public ::testing::WithParamInterface<NoteCase> {};

const NoteCase kNotes[] = {
    {"FirstStopCutOff", {RouteCheckTest::kApart, RouteCheckTest::kFirst, RouteCheckTest::kSecond}, true,
     "No road from stop 1 reaches the fuel station or the garage"},
    {"TwoStopsCutOff",
     {RouteCheckTest::kApart, RouteCheckTest::kFirst, RouteCheckTest::kApart, RouteCheckTest::kSecond}, true,
     "No road from stops 1 and 3 reaches the fuel station or the garage"},
    {"OnlyTheFuelStationJoined", {RouteCheckTest::kApart, RouteCheckTest::kFirst, RouteCheckTest::kSecond}, false,
     "No road from stop 1 reaches the fuel station; none from this route reaches the garage"},
    {"EveryStopCutOff", {RouteCheckTest::kApart, RouteCheckTest::kApart}, true,
     "No road from this route reaches the fuel station or the garage"},
};

TEST_P(DepotNote, NamesTheStopsNoRoadLeadsFrom) {
    const NoteCase& c = GetParam();
    Bus& bus = busInEditor(c.route);
    layRoadAlong({{23, 26}});
    if (c.garageRoad) layRoadAlong({{21, 26}, {21, 27}, {21, 28}, {21, 29}});
    h.step(1);
    EXPECT_EQ(depotReachNote(h.game(), bus), c.says);
    EXPECT_EQ(noteShown(), c.says);
}

INSTANTIATE_TEST_SUITE_P(Routes, DepotNote, ::testing::ValuesIn(kNotes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
