/*
 * Checks the search for a way over a grid of road and blocked cells, and the follower that moves a
 * position along the way found. Grids are drawn as text, findPath turns two points into an
 * optional Path, and a PathFollower started on that path writes the position and heading passed to
 * advance, one call per step. Positions along a path are fractions of its length, from 0 at the
 * front to 1 at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/path_follower.h"
#include "platform/pathgrid.h"

namespace qv {
namespace {

constexpr double kCell = 75;

// A grid drawn as text: 'o' is a road cell, anything else is blocked.
PathGrid gridFromMap(const std::vector<std::string>& map) {
    // The first row sets the width, so the map needs at least one row and no row may be shorter
    // than the first.
    PathGrid grid(static_cast<int>(map.front().size()), static_cast<int>(map.size()), kCell);
    for (int j = 0; j < grid.rows(); ++j)
        for (int i = 0; i < grid.cols(); ++i) grid.setFree(i, j, map[j][i] == 'o');
    return grid;
}

// The grid-space centre of a cell, where the game puts its stops.
Point cellCentre(int i, int j) { return {kCell * i + 37.5, kCell * j + 37.5}; }

// Column 2 is blocked in its two upper rows, so the way from (0, 0) to (4, 0) must go down to row
// 2 and back up: four steps across, two down, two up.
const std::vector<std::string> kWallMap{
    "oo.oo.",
    "oo.oo.",
    "ooooo.",
    "......",
};

TEST(PathGrid, FindPathFailsForBadEnds) {
    const PathGrid grid = gridFromMap({
        "ooo.o",
        ".....",
    });
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        Point start, goal;
    };
    // The outside cases sit right at the border: five columns of 75 end at x = 375, already
    // outside. An x of -0.5 cast to int would give column 0, a road cell, so it must be refused
    // before such rounding.
    const Case cases[] = {
        {"start blocked", cellCentre(0, 1), cellCentre(2, 0)},
        {"goal blocked", cellCentre(0, 0), cellCentre(3, 0)},
        {"start left of the grid", {-0.5, 37}, cellCentre(2, 0)},
        {"goal right of the grid", cellCentre(0, 0), {5 * kCell, 37}},
        {"goal below the grid", cellCentre(0, 0), {37, 2 * kCell}},
        {"start not a number", {nan, 37}, cellCentre(2, 0)},
        {"no chain of road cells", cellCentre(0, 0), cellCentre(4, 0)},
    };
    for (const Case& c : cases) EXPECT_FALSE(grid.findPath(c.start, c.goal)) << c.what;
    // The same grid does hold a path, so the refusals above come from their ends.
    EXPECT_TRUE(grid.findPath(cellCentre(0, 0), cellCentre(2, 0)));
}

TEST(PathGrid, PathIsShortestOverRoadAndEndsOnGoalPathPoint) {
    const PathGrid grid = gridFromMap(kWallMap);
    const Point start = cellCentre(0, 0);
    const auto path = grid.findPath(start, cellCentre(4, 0));
    ASSERT_TRUE(path);

    const std::vector<Point>& points = path->points();
    EXPECT_EQ(points.front().x, start.x);
    EXPECT_EQ(points.front().y, start.y);
    // The start is kept as given, but the goal becomes its cell's path point: 337.5 was asked for
    // and the way ends at 337.
    EXPECT_EQ(points.back().x, 4 * kCell + 37);
    EXPECT_EQ(points.back().y, 37);
    EXPECT_EQ(path->at(1).x, points.back().x);
    EXPECT_EQ(path->at(1).y, points.back().y);

    // Around the wall: eight cell steps plus the half unit from the stop to its cell's path point.
    EXPECT_DOUBLE_EQ(path->length(), 8 * kCell + std::hypot(0.5, 0.5));

    // After leaving the start cell the way runs only along the axes.
    for (std::size_t k = 2; k < points.size(); ++k)
        EXPECT_TRUE(points[k].x == points[k - 1].x || points[k].y == points[k - 1].y) << "segment " << k;
    // Every point of the way lies on road.
    for (double d = 0; d <= path->length(); d += 5) {
        // at() takes a fraction, so the distance is divided by the length. Samples 5 apart cannot
        // jump over a cell 75 wide.
        const Point p = path->at(d / path->length());
        EXPECT_TRUE(grid.isFree(static_cast<int>(p.x / kCell), static_cast<int>(p.y / kCell)))
            << "(" << p.x << ", " << p.y << ")";
    }
}

TEST(PathGrid, EqualRoutesGoStraightFirstAlongPlusX) {
    const PathGrid grid = gridFromMap({
        "ooo",
        "ooo",
        "ooo",
    });
    const auto path = grid.findPath(grid.pathPoint(0, 0), grid.pathPoint(2, 2));
    ASSERT_TRUE(path);
    const std::vector<Point>& points = path->points();
    // Start, one corner and goal: cells passed in a straight line add no points of their own.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].x, grid.pathPoint(2, 0).x);
    EXPECT_EQ(points[1].y, grid.pathPoint(2, 0).y);
}

TEST(PathGrid, SameCellGoesToItsPathPoint) {
    const PathGrid grid = gridFromMap(kWallMap);
    const auto path = grid.findPath({10, 20}, {60, 70});
    ASSERT_TRUE(path);
    ASSERT_EQ(path->points().size(), 2u);
    EXPECT_EQ(path->back().x, 37);
    EXPECT_EQ(path->back().y, 37);
}

TEST(PathGrid, CellsOutsideStayBlocked) {
    PathGrid grid(48, 49, kCell);
    for (const auto& [i, j] : {std::pair{-1, 0}, {0, -1}, {48, 0}, {0, 49}, {48, 49}}) {
        grid.setFree(i, j, true);
        EXPECT_FALSE(grid.isFree(i, j));
    }
    // A write outside must not land on another cell either: in a flat row-by-row array, (48, 0)
    // would share the slot of (0, 1).
    for (int j = 0; j < grid.rows(); ++j)
        for (int i = 0; i < grid.cols(); ++i) ASSERT_FALSE(grid.isFree(i, j)) << i << ", " << j;
    EXPECT_EQ(grid.pathPoint(47, 48).x, 75 * 47 + 37);
    EXPECT_EQ(grid.pathPoint(47, 48).y, 75 * 48 + 37);
}

TEST(Path, HeadingFollowsScreenConvention) {
    struct Case {
        Point to;
        double heading;
    };
    // y grows downwards, so going up the screen, with negative y, is 90 degrees. The fallback of
    // -1 matches no case, so a missing heading fails.
    const Case cases[] = {{{10, 0}, 0}, {{0, -10}, 90}, {{-10, 0}, 180}, {{0, 10}, 270}, {{10, -10}, 45}};
    for (const Case& c : cases) {
        const Path path({{0, 0}, c.to});
        EXPECT_EQ(path.headingAt(0.5).value_or(-1), c.heading) << c.to.x << ", " << c.to.y;
    }
    // Two equal points give no direction, so there is no heading at all.
    EXPECT_FALSE(Path({{3, 4}, {3, 4}}).headingAt(0.5));
}

// A follower set off, at the given speed, on the way round the wall map's wall, which turns three times.
struct RoundTheWall {
    explicit RoundTheWall(double speed) {
        const PathGrid grid = gridFromMap(kWallMap);
        if (std::optional<Path> found = grid.findPath(grid.pathPoint(0, 0), grid.pathPoint(4, 0))) way = *found;
        pos = way.front();
        follower.start(way, speed);
    }
    Path way;
    PathFollower follower;
    Point pos;
    // No segment of the way has this heading, so a first advance that failed to write one would
    // show.
    double heading = 123;
};

TEST(PathFollower, LandsExactlyOnEndAndTurnsWithThePath) {
    RoundTheWall walk(0.7);
    ASSERT_GT(walk.way.points().size(), 2u);

    std::vector<double> headings;
    int steps = 0;
    // The step cap ends the loop if the follower never arrives.
    while (walk.follower.following() && steps < 10000) {
        walk.follower.advance(walk.pos, walk.heading);
        if (headings.empty() || headings.back() != walk.heading) headings.push_back(walk.heading);
        ++steps;
    }
    EXPECT_EQ(walk.follower.position(), 1.0);
    EXPECT_EQ(walk.pos.x, walk.way.back().x);
    EXPECT_EQ(walk.pos.y, walk.way.back().y);
    EXPECT_EQ(headings, (std::vector<double>{0, 270, 0, 90}));
    // The way is 600 long, and 600 / 0.7 is 857.14, so step 858 is cut short to land on the end.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(walk.way.length() / 0.7)));

    // After the end nothing moves until the game writes the position.
    walk.follower.advance(walk.pos, walk.heading);
    EXPECT_EQ(walk.follower.position(), 1.0);
    EXPECT_EQ(walk.pos.x, walk.way.back().x);
}

// A follower stands exactly where the path puts its position, heading its segment's way, also after the game
// writes the position back or far ahead of where it drove.
TEST(PathFollower, StandsOnThePathsPointAfterPositionWritesEitherWay) {
    RoundTheWall walk(3);
    ASSERT_GT(walk.way.points().size(), 2u);
    // Steps must ascend, and each write must come before the way ends. At speed 3 a step covers
    // 0.005 of the way, so 0.95 written at step 40 leaves ten steps, and the write at 45 still
    // arrives in time.
    const std::vector<std::pair<int, double>> writes{{20, 0.1}, {40, 0.95}, {45, 0.5}, {60, 0}, {80, 0.7}};
    auto write = writes.begin();
    for (int step = 0; walk.follower.following() && step < 1000; ++step) {
        // Written before advance, so this step already drives on from the new position.
        if (write != writes.end() && write->first == step) walk.follower.setPosition((write++)->second);
        walk.follower.advance(walk.pos, walk.heading);
        const Point expected = walk.way.at(walk.follower.position());
        ASSERT_EQ(walk.pos.x, expected.x) << "step " << step;
        ASSERT_EQ(walk.pos.y, expected.y) << "step " << step;
        ASSERT_EQ(walk.heading, walk.way.headingAt(walk.follower.position()).value_or(-1)) << "step " << step;
    }
    // Proves the follower did not finish before the last write was used.
    EXPECT_EQ(write, writes.end());
    EXPECT_FALSE(walk.follower.following());
}

TEST(PathFollower, SpeedZeroHoldsAndPositionWritesAreValuesUntilFollowing) {
    const Path path({{0, 0}, {100, 0}});
    PathFollower follower;
    Point pos{50, 0};
    double heading = 180;

    follower.setPosition(0.5);
    follower.advance(pos, heading);
    EXPECT_EQ(follower.position(), 0.5);
    EXPECT_EQ(pos.x, 50);

    follower.start(path, 0);
    follower.setPosition(0.25);
    // At speed 0 the written position still moves pos, to 25 of 100, but the heading stays 180
    // because nothing is driven.
    follower.advance(pos, heading);
    follower.advance(pos, heading);
    EXPECT_TRUE(follower.following());
    EXPECT_EQ(pos.x, 25);
    EXPECT_EQ(heading, 180);

    follower.setSpeed(10);
    follower.advance(pos, heading);
    EXPECT_EQ(pos.x, 35);
    EXPECT_EQ(heading, 0);

    // Once ended, position is a plain value again: it reads 0 while pos stays at 35.
    follower.end();
    follower.setPosition(0);
    follower.advance(pos, heading);
    EXPECT_FALSE(follower.following());
    EXPECT_EQ(follower.position(), 0);
    EXPECT_EQ(pos.x, 35);
}

TEST(PathFollower, PathOfNoLengthEndsOnItsPointAtOnce) {
    PathFollower follower;
    Point pos{1, 2};
    double heading = 90;
    // A single point has no length to take a fraction of, so one advance ends it at 1.0 even at
    // speed 0, and the heading is left alone.
    follower.start(Path({{1, 2}}), 0);
    follower.advance(pos, heading);
    EXPECT_FALSE(follower.following());
    EXPECT_EQ(follower.position(), 1.0);
    EXPECT_EQ(pos.x, 1);
    EXPECT_EQ(pos.y, 2);
    EXPECT_EQ(heading, 90);
}

}  // namespace
}  // namespace qv
