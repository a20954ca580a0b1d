#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "world/cell_codes.h"
#include "world/grid.h"
#include "world/tile_images.h"

namespace qv::test {
namespace {

// What each test answers for one house-grid code.
struct CodeCase {
    double code;
    bool building;       // a station stands on it
    bool stationOrCover; // blocks a station beside it and shows the blocked mark
    bool clearOfStations;
    bool besideStation;  // may stand next to a new station
    bool demolishable;
};

// Off the board reads "no value": no test holds, so a border cell is neither marked nor clear.
constexpr std::array<CodeCase, 19> kCases{{
    {kNoValue, false, false, false, false, false},
    {-4, false, false, true, true, false},
    {1, false, false, true, true, false},
    {940, false, false, true, true, true},
    {990, false, false, true, true, true},
    {1010, false, false, true, true, true},
    {1150, false, false, true, true, true},
    {1160, false, false, true, true, false},  // past the first series
    {2010, false, false, true, true, false},  // before the second
    {2060, false, false, true, true, true},
    {5000, false, false, true, true, false},
    {9999, false, false, true, true, false},
    {11000, true, true, false, false, false},
    {11001, true, true, false, false, false},
    {13001, true, true, false, false, false},
    {14100, false, true, false, false, false},  // covered by a level-4 building, no station of its own
    {14101, false, true, false, false, false},
    {16001, true, true, false, false, false},
    {16101, false, true, false, false, false},
}};

TEST(CellCodesTest, EachStationAndDemolishTestAnswersAsItsRuleReads) {
    for (const CodeCase& c : kCases) {
        EXPECT_EQ(isStationBuilding(c.code), c.building) << c.code;
        EXPECT_EQ(isStationOrCovered(c.code), c.stationOrCover) << c.code;
        EXPECT_EQ(isClearOfStations(c.code), c.clearOfStations) << c.code;
        EXPECT_EQ(letsStationStandBeside(c.code), c.besideStation) << c.code;
        EXPECT_EQ(isDemolishable(c.code), c.demolishable) << c.code;
        EXPECT_EQ(isStationCover(c.code), c.stationOrCover && !c.building) << c.code;
    }
}

TEST(CellCodesTest, TwelveBuildingsAndSixCoveredCodes) {
    int buildings = 0;
    int covers = 0;
    for (double code = 10000; code <= 17000; ++code) {
        buildings += isStationBuilding(code);
        covers += isStationCover(code);
    }
    EXPECT_EQ(buildings, 12);
    EXPECT_EQ(covers, 6);
    EXPECT_FALSE(isStationCover(kNothingCovered)) << "levels 1 to 3 cover nothing";
}

// Every code that shows an image has one in the tile table, and no other code lays any.
TEST(CellCodesTest, TheTileTableCoversExactlyTheCodesWithImages) {
    int shown = 0;
    for (double code = -10; code <= 17000; ++code) {
        EXPECT_EQ(tileImagesOf(code).empty(), !showsOwnImage(code)) << code;
        shown += showsOwnImage(code);
    }
    EXPECT_EQ(shown, 2 + 20 + 1 + 12) << "scenery, houses, the town centre, station buildings";
}

TEST(CellCodesTest, EachLevelHasItsOwnCodesPerOrientation) {
    for (const StationLevelCodes& l : kStationLevels) {
        EXPECT_NE(l.building(StationOrientation::A), l.building(StationOrientation::B)) << l.level;
        for (const StationOrientation o : {StationOrientation::A, StationOrientation::B}) {
            EXPECT_TRUE(isStationBuilding(l.building(o))) << l.level;
            EXPECT_EQ(isStationCover(l.covered(o)), l.level >= 4) << l.level;
        }
        if (l.level >= 4) {
            EXPECT_NE(l.covered(StationOrientation::A), l.covered(StationOrientation::B)) << l.level;
        }
    }
}

}  // namespace
}  // namespace qv::test
