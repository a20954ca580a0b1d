// How a bus shows: its frame, shape and draw order by heading, the route markers of the selected bus, and the
// smoke of a worn one.
#include <gtest/gtest.h>

#include "art/catalog.h"
#include "bus_fixture.h"
#include "world/effects.h"

namespace qv::test {
namespace {

class BusDrawTest : public BusTest {
protected:
    std::vector<DrawCommand> imagesOf(SpriteId sprite) {
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : h.game().draws.commands())
            if (c.kind == DrawKind::Image && c.sprite == sprite) found.push_back(c);
        return found;
    }
};

struct HeadingCase {
    const char* name;
    Cell from, to;
    double moving;
    SpriteId shape;
};

// Driving along each axis both ways gives the heading class, its frame and shape, and the draw order key.
TEST_F(BusDrawTest, TheHeadingPicksFrameShapeAndDrawOrder) {
    constexpr Cell kCrossing{23, 28};
    std::vector<Cell> across, down;
    for (int k = -3; k <= 3; ++k) {
        across.push_back({kCrossing.i + k, kCrossing.j});
        if (k != 0) down.push_back({kCrossing.i, kCrossing.j + k});
    }
    layRoadAlong(across);
    layRoadAlong(down);
    const std::vector<HeadingCase> cases{
        {"toward +x", {20, 28}, {26, 28}, 1, art::spr_01},
        {"toward -y", {23, 31}, {23, 25}, 2, art::spr_02},
        {"toward -x", {26, 28}, {20, 28}, 3, art::spr_03},
        {"toward +y", {23, 25}, {23, 31}, 4, art::spr_04},
    };
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bus& bus = placeBus(c.from);
        giveRoute(bus, {c.to});
        ASSERT_TRUE(h.stepUntil(600, [&] { return bus.pathPosition() > 0.3; }));
        EXPECT_EQ(bus.moving, c.moving);
        EXPECT_EQ(bus.frame, c.moving - 1);
        EXPECT_EQ(bus.mask(), c.shape);
        const double key[] = {bus.y - 1.5, bus.x - 1.5, bus.y + 1.5, bus.x + 1.5};
        h.step();
        EXPECT_EQ(bus.depth, key[static_cast<int>(c.moving) - 1]) << "from the position before this step's move";
        const std::vector<DrawCommand> drawn = imagesOf(art::spr_bus_01);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].frame, c.moving - 1);
        EXPECT_EQ(drawn[0].x, bus.x - bus.y + 3755);
        EXPECT_EQ(drawn[0].y, (bus.x + bus.y) / 2 - 45);
        h.game().room.remove(bus);
        h.step();
    }
}

// A selected bus shows a numbered marker over each of its stops; the unset slots all fall on one point.
TEST_F(BusDrawTest, TheSelectedBusShowsItsRouteMarkers) {
    layStraightRoad();
    Bus& bus = placeBus({kWestEnd, kRow});
    giveRoute(bus, {{23, kRow}, {28, kRow}, {25, kRow}});
    h.step();
    EXPECT_TRUE(imagesOf(art::spr_destinations).empty()) << "no markers before the bus is selected";
    h.leftClickCell({kWestEnd, kRow});
    ASSERT_EQ(bus.selected, 1);
    EXPECT_EQ(bus.tint, kSelectedTint);
    h.step();
    const std::vector<DrawCommand> markers = imagesOf(art::spr_destinations);
    ASSERT_EQ(markers.size(), 8u);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const DrawCommand& m = markers[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(m.frame, k - 1);
        const Point stop = bus.stop(k);
        const Point expected = k <= 3 ? Point{stop.x - stop.y + 3750, (stop.x + stop.y) / 2 - 37} : Point{3750, -37};
        EXPECT_EQ(m.x, expected.x);
        EXPECT_EQ(m.y, expected.y);
    }
    EXPECT_EQ(imagesOf(art::spr_bus_01).at(0).colour, kSelectedTint);
}

// Below condition 20 a bus puffs smoke every step, standing or driving; at 20 it does not.
TEST_F(BusDrawTest, AWornBusSmokes) {
    layStraightRoad();
    Bus& bus = placeBus({25, kRow});
    Effects& effects = *h.game().room.first<Effects>();
    auto puffs = [&] { return effects.above.count() + effects.middle.count() + effects.below.count(); };
    bus.service1 = 20;
    h.step(5);
    EXPECT_EQ(puffs(), 0);
    bus.service1 = 19;
    h.step(5);
    EXPECT_GE(puffs(), 5) << "a puff into `above` every step at least";
    EXPECT_LE(puffs(), 15);
}

}  // namespace
}  // namespace qv::test
