/*
 * Checks the conversions between world points, board cells and flat grid points, and how grids
 * answer for cells off the board. cellOfWorld does not clamp, so a point beyond the edge gives an
 * off-board cell, and CellGrid has to cope with it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/harness.h"
#include "world/coords.h"
#include "world/game.h"

namespace qv::test {
namespace {

struct SnapCase {
    Point world;
    Cell cell;
};

class SnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, PointSnapsToItsCell) {
    const SnapCase& c = GetParam();
    EXPECT_EQ(cellOfWorld(c.world), c.cell);
}

const Point kCentre1010 = cellCentre({10, 10});

// A column moves a point by (75, 37.5) and a row by (-75, 37.5): column 47 gives 3750 + 47 * 75 =
// 7275. From a centre, (60, 25) is past the edge, as 60 / 75 + 25 / 37.5 is above 1, and falls in
// the next column.
INSTANTIATE_TEST_SUITE_P(BoardCornersAndEdges, SnapTest,
                         ::testing::Values(SnapCase{{3750, 0}, {0, 0}}, SnapCase{{7275, 1762.5}, {47, 0}},
                                           SnapCase{{150, 1800}, {0, 48}}, SnapCase{{3675, 3562.5}, {47, 48}},
                                           SnapCase{{kCentre1010.x + 30, kCentre1010.y}, {10, 10}},
                                           SnapCase{{kCentre1010.x + 60, kCentre1010.y + 25}, {11, 10}},
                                           SnapCase{{0, 1800}, {-1, 49}}));

TEST(CoordsTest, SnappingACentreKeepsIt) {
    for (Cell c : {Cell{0, 0}, Cell{47, 48}, Cell{13, 29}}) {
        const Point centre = cellCentre(c);
        const Point snapped = snapToCell(centre);
        EXPECT_DOUBLE_EQ(snapped.x, centre.x);
        EXPECT_DOUBLE_EQ(snapped.y, centre.y);
    }
}

TEST(CoordsTest, GridCentreProjectsToTheWorldCentre) {
    const Point g = gridCentre({0, 0});
    EXPECT_DOUBLE_EQ(g.x, 37.5);
    EXPECT_DOUBLE_EQ(g.y, 37.5);
    const Point p = project(g);
    EXPECT_DOUBLE_EQ(p.x, 0);
    EXPECT_DOUBLE_EQ(p.y, 37.5);
    for (Cell c : {Cell{0, 0}, Cell{20, 7}, Cell{47, 48}}) {
        const Point w = gridToWorld(gridCentre(c));
        EXPECT_DOUBLE_EQ(w.x, cellCentre(c).x);
        EXPECT_DOUBLE_EQ(w.y, cellCentre(c).y);
    }
}

TEST(CellGridTest, OutsideReadsHaveNoValueAndWritesAreDropped) {
    CellGrid grid{-4};
    const Cell outside = cellOfWorld({0, 1800});
    grid.write(outside.i, outside.j, 7);
    for (Cell c : {outside, Cell{-1, 5}, Cell{48, 5}, Cell{5, 49}}) {
        const double v = grid.read(c.i, c.j);
        // Four failed comparisons in a row mean NaN: ==, < and > are false for it against any
        // number.
        EXPECT_FALSE(v == 0);
        EXPECT_FALSE(v == -4);
        EXPECT_FALSE(v < 0);
        EXPECT_FALSE(v > 0);
        EXPECT_EQ(grid.getOrZero(c.i, c.j), 0);
    }
    // An unchecked flat index would put (-1, 49) on one of these two corners: -1 * 49 + 49 = 0, or
    // 49 * 48 - 1 = 2351, the last cell.
    EXPECT_EQ(grid.getOrZero(0, 0), -4);
    EXPECT_EQ(grid.read(47, 48), -4);
}

TEST(WorldGridTest, FreshGridsBeforeTheMapIsMade) {
    Harness h{7};
    h.step(1);
    const Game& game = h.game();
    for (int i = 0; i < kBoardCols; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            ASSERT_EQ(game.dsroad.read(i, j), 0);
            ASSERT_EQ(game.dshouse.read(i, j), -4);
            ASSERT_FALSE(game.mproad.isFree(i, j));
        }
    }
}

}  // namespace
}  // namespace qv::test
