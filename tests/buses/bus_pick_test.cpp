// A click on the picture of a bus selects that bus wherever it is on its way; where pictures overlap, the one drawn
// on top. Where no picture is hit the clicked cell's rule still selects (route_editing_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>

#include "buses/bus_fixture.h"
#include "buses/bus_selector.h"

namespace qv::test {
namespace {

class BusPickTest : public BusTest {
protected:
    Point middleOf(const Box& b) { return {(b.left + b.right) / 2, (b.top + b.bottom) / 2}; }
    Box pictureOf(const Bus& bus) { return bus.picture(h.game().sprites()); }
    void clickWorld(Point p) {
        h.pointerAtWorld(p);
        h.leftClick();
    }
};

TEST_F(BusPickTest, EveryClickOnAMovingBusSelectsIt) {
    layStraightRoad();
    Bus& bus = placeBus({kWestEnd, kRow});
    giveRoute(bus, {{kEastEnd, kRow}, {kWestEnd, kRow}});
    ASSERT_TRUE(h.stepUntil(600, [&] { return bus.pathPosition() > 0 && bus.pathSpeed() > 0; }));
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(testing::Message() << "click " << k);
        const Point before = bus.position();
        // Where the frame just drawn shows the bus: it drives on while the button goes down and up.
        clickWorld(middleOf(pictureOf(bus)));
        EXPECT_TRUE(bus.x != before.x || bus.y != before.y) << "the bus is on its way";
        EXPECT_EQ(bus.selected, 1);
        EXPECT_EQ(h.g().selected, 1);
        h.leftClickScreen(kCloseControl.centre);
        h.step(10);
        ASSERT_EQ(h.g().selected, 0);
        h.step(3 + k % 5);  // the next click finds it elsewhere on its way
    }
}

// Two buses whose pictures overlap: a click where both are drawn selects the one on top, a row up (drawn later,
// with the smaller depth) or, of one depth, the one made later.
TEST_F(BusPickTest, WherePicturesOverlapTheOneOnTopIsSelected) {
    struct Case {
        const char* name;
        Cell first, second;
        bool secondOnTop;
    };
    const Case cases[] = {
        {"a row up on top", {25, 24}, {25, 25}, false},
        {"side by side on one row", {24, 25}, {25, 25}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layRoad({c.first, c.second});
        Bus& first = placeBus(c.first);
        Bus& second = placeBus(c.second);
        h.step();
        const Box a = pictureOf(first), b = pictureOf(second);
        const Box both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
        ASSERT_FALSE(both.empty());
        clickWorld(middleOf(both));
        Bus& top = c.secondOnTop ? second : first;
        Bus& under = c.secondOnTop ? first : second;
        EXPECT_EQ(top.selected, 1);
        EXPECT_EQ(under.selected, 0);
        h.leftClickScreen(kCloseControl.centre);
        h.step(10);
        h.game().room.removeAll<Bus>();
        h.step();
    }
}

}  // namespace
}  // namespace qv::test
