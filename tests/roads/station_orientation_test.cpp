#include <gtest/gtest.h>

#include "roads/road_shapes.h"
#include "world/cell_codes.h"

namespace qv::test {
namespace {

// A station stands on a road that runs one way only: along up and down (A) or along left and right (B).
TEST(StationOrientationTest, FollowsTheArmsOfEveryRoadShape) {
    for (const RoadShape& s : kRoadShapes) {
        const bool alongUpDown = (s.up || s.down) && !s.left && !s.right;
        const bool alongLeftRight = (s.left || s.right) && !s.up && !s.down;
        const auto o = stationOrientationOnRoad(s.code);
        EXPECT_EQ(o == StationOrientation::A, alongUpDown) << s.shape;
        EXPECT_EQ(o == StationOrientation::B, alongLeftRight) << s.shape;
    }
    EXPECT_FALSE(stationOrientationOnRoad(kNoRoad));
    EXPECT_FALSE(stationOrientationOnRoad(kNoValue));
}

}  // namespace
}  // namespace qv::test
