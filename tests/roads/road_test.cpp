/*
 * Drives the road tool with simulated clicks on an empty board and checks what each release leaves
 * in the road, house and mproad grids, in the drawn tiles and in the sound log. The fixture leaves
 * the tool switched on, so a further click on the road button switches it off. Shapes are checked
 * from a table of click sequences; the other tests cover the cell marker, flicks of the view,
 * clicks on the side buttons and the rebuilding of the road layer. Several tests write to the
 * grids directly to set up states that the tool has not seen.
 */
#include <vector>

#include "art/catalog.h"
#include "art/sounds.h"
#include "road_fixture.h"
#include "roads/road_builder.h"
#include "roads/road_shapes.h"

namespace qv::test {
namespace {

class RoadTest : public EmptyBoardTest {
protected:
    // The base set-up has to come first: it clears the board and clicks the settings button, which
    // would remove a tool chosen earlier. If the builder is missing, the fatal check keeps the
    // test body from running.
    void SetUp() override {
        EmptyBoardTest::SetUp();
        clickButton(kRoadButton);
        ASSERT_NE(h.game().room.first<RoadBuilder>(), nullptr);
    }
    double road(Cell c) { return h.game().dsroad.read(c.i, c.j); }
    double house(Cell c) { return h.game().dshouse.read(c.i, c.j); }
};

struct RoadOp {
    Cell cell;
    bool lay;  // left release lays, right release removes
};
// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The expected list holds only the cells worth checking.
struct ShapeCase {
    const char* name;
    std::vector<Cell> houses;  // cells occupied (a house) before any road is laid
    std::vector<RoadOp> ops;
    std::vector<std::pair<Cell, double>> expected;
};

// RoadTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RoadShapeTest : public RoadTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(RoadShapeTest, CodesFollowTheNeighbours) {
    const ShapeCase& c = GetParam();
    for (Cell cell : c.houses) h.game().dshouse.write(cell.i, cell.j, 1010);
    // The order matters: each release gives new shapes to the cell and its neighbours, and a later
    // one may undo an earlier one.
    for (const RoadOp& op : c.ops) op.lay ? h.leftClickCell(op.cell) : h.rightClickCell(op.cell);
    for (const auto& [cell, code] : c.expected)
        EXPECT_EQ(road(cell), code) << "cell (" << cell.i << ", " << cell.j << ")";
}

constexpr Cell kMid{25, 25}, kUp{25, 24}, kDown{25, 26}, kLeft{24, 25}, kRight{26, 25};

// A road's code is 1 plus 8 for a road above, 4 for one to the left, 2 for one to the right and 1
// for one below. The tee has up, left and down: 1 + 8 + 4 + 1 = 14; taking the right arm off a
// crossing gives 16 - 2 = 14. Cell {0, 0} with road only to its right gets 1 + 2 = 3, and the
// sides beyond the board add nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoadShapeTest,
    ::testing::Values(
        ShapeCase{"lone", {}, {{kMid, true}}, {{kMid, 1}}},
        ShapeCase{"endPair", {}, {{kMid, true}, {kUp, true}}, {{kMid, 9}, {kUp, 2}}},
        ShapeCase{"straight", {}, {{kMid, true}, {kUp, true}, {kDown, true}}, {{kMid, 10}, {kDown, 9}}},
        ShapeCase{"tee", {}, {{kMid, true}, {kUp, true}, {kDown, true}, {kLeft, true}}, {{kMid, 14}, {kLeft, 3}}},
        ShapeCase{"crossing",
                  {},
                  {{kMid, true}, {kUp, true}, {kDown, true}, {kLeft, true}, {kRight, true}},
                  {{kMid, 16}, {kRight, 5}}},
        ShapeCase{"removeArm",
                  {},
                  {{kMid, true}, {kUp, true}, {kDown, true}, {kLeft, true}, {kRight, true}, {kRight, false}},
                  {{kMid, 14}, {kRight, 0}}},
        ShapeCase{"removeToEnd", {}, {{kMid, true}, {kUp, true}, {kDown, true}, {kUp, false}}, {{kMid, 2}, {kUp, 0}}},
        ShapeCase{"topCorner", {}, {{{0, 0}, true}, {{1, 0}, true}}, {{{0, 0}, 3}, {{1, 0}, 5}}},
        ShapeCase{"bottomCorner", {}, {{{47, 48}, true}}, {{{47, 48}, 1}}},
        ShapeCase{"houseBlocks", {kMid}, {{kUp, true}, {kMid, true}}, {{kMid, 0}, {kUp, 1}}},
        ShapeCase{"roadTwiceKeepsShape", {}, {{kMid, true}, {kUp, true}, {kMid, true}}, {{kMid, 9}, {kUp, 2}}},
        ShapeCase{"removeFromHouseDoesNothing", {kMid}, {{kMid, false}}, {{kMid, 0}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RoadTest, LayingAndRemovingChangeTheThreeGrids) {
    // Button clicks in the set-up have already played sounds, so the test counts from here: one
    // for laying and one for removing.
    const int before = h.audio().plays();
    h.leftClickCell(kMid);
    EXPECT_EQ(house(kMid), 1);
    EXPECT_TRUE(h.game().mproad.isFree(kMid.i, kMid.j));
    EXPECT_EQ(h.audio().last(), art::sd_road);
    h.rightClickCell(kMid);
    EXPECT_EQ(house(kMid), -4);
    EXPECT_FALSE(h.game().mproad.isFree(kMid.i, kMid.j));
    EXPECT_EQ(h.audio().plays(), before + 2);
}

TEST_F(RoadTest, MarkerShowsTheSnappedCellInFrontOfHouses) {
    // The pointer is put off the centre on purpose, so a marker that merely followed it would fail
    // the position checks.
    h.pointerAtWorld({cellCentre(kMid).x + 30, cellCentre(kMid).y + 10});
    h.step();
    bool found = false;
    for (const DrawCommand& d : h.game().draws.commands()) {
        if (d.layer == Layer::World && d.sprite == art::spr_cell) {
            found = true;
            EXPECT_DOUBLE_EQ(d.x, cellCentre(kMid).x);
            EXPECT_DOUBLE_EQ(d.y, cellCentre(kMid).y);
            EXPECT_LT(d.depth, -95);
        }
    }
    EXPECT_TRUE(found);
}

// The release that ends a flick lays nothing; after a coast the next release only clears the flag.
TEST_F(RoadTest, AFlickOfTheViewLaysNoRoad) {
    h.pointerAtScreen({500, 300});
    h.press(Button::Left);
    h.pointerAtScreen({500, 340});
    h.step();
    // Read after the step, when the drag has moved the view, and before the release, so this is
    // the cell the release would hit.
    const Cell released = cellOfWorld(h.game().input.world(0, h.game().view));
    h.release(Button::Left);
    EXPECT_EQ(road(released), 0);
    h.step(20);
    // The flag does not run out with time; it takes a release to clear it, which is why kMid needs
    // two clicks below.
    EXPECT_EQ(h.g().scrolling, 1);
    h.leftClickCell(kMid);
    EXPECT_EQ(road(kMid), 0);
    EXPECT_EQ(h.g().scrolling, 0);
    h.leftClickCell(kMid);
    EXPECT_EQ(road(kMid), 1);
}

TEST_F(RoadTest, NoButtonLaysRoadUnderIt) {
    // Leaves the pointer on the point, so the leftClick that follows lands on the button. The cell
    // is worked out before that click.
    const auto cellUnderScreenPoint = [&](Point p) {
        h.pointerAtScreen(p);
        h.step();
        return cellOfWorld(h.game().input.world(0, h.game().view));
    };
    const Cell underRoadButton = cellUnderScreenPoint(kRoadButton.centre);
    h.leftClick();  // also switches the tool off
    EXPECT_EQ(road(underRoadButton), 0);

    // The click before switched the tool off; without this one the second half would pass with no
    // builder there to lay road.
    clickButton(kRoadButton);
    const Cell underStationButton = cellUnderScreenPoint(kStationButton.centre);
    h.leftClick();
    EXPECT_EQ(road(underStationButton), 0);
}

TEST_F(RoadTest, EveryReleaseRebuildsTheRoadLayer) {
    // Writing to the grid goes round the builder, so the tile can only appear through a rebuild.
    // The counts 1, 2 and 3 also show that old tiles are cleared first: adding to them would give
    // 3 at the second release.
    h.game().dsroad.write(10, 10, 7);  // a road the layer does not show yet
    ASSERT_EQ(roadTiles(), 0);
    h.rightClickCell(kMid);  // nothing to remove
    EXPECT_EQ(roadTiles(), 1);
    h.game().dsroad.write(11, 10, 7);
    h.game().dshouse.write(kMid.i, kMid.j, 1010);
    h.leftClickCell(kMid);  // refused: a house
    EXPECT_EQ(roadTiles(), 2);
    h.leftClickCell(kUp);
    EXPECT_EQ(roadTiles(), 3);
}

}  // namespace
}  // namespace qv::test
