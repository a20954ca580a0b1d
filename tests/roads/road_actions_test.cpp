// The road actions called directly: what each does to the cells and what it says when it is refused. None of
// them costs or pays anything.
#include <gtest/gtest.h>

#include <string>

#include "map_tools_fixture.h"
#include "roads/road_actions.h"

namespace qv::test {
namespace {

// The actions are called as plain functions on the game, while the fixture's clicks only prepare
// the board and its grid readers check the result.
class RoadActionsTest : public MapToolsTest {
protected:
    // Runs after each test, so an action that books a sum to the ledger fails the test that called
    // it, even if its own checks pass.
    void TearDown() override { EXPECT_EQ(sumOf(h.game().ledger.total()), 0) << "the map tools are free"; }
};

// The first two values are written into the house and road grids at kMid before the call.
struct LayCase {
    double house;
    double road;
    const char* refusal;  // empty when road goes down
};

TEST_F(RoadActionsTest, RoadGoesOnFreeLandOnlyAndSaysWhatStandsInItsWay) {
    const LayCase cases[] = {
        {kFreeLand, 0, ""},
        {1010, 0, "Road cannot be laid on a house"},
        {2060, 0, "Road cannot be laid on a house"},
        {kScenery940, 0, "Road cannot be laid on scenery"},
        {11001, 0, "Road cannot be laid on a station"},
        {14101, 0, "Road cannot be laid on a station"},
        {kTownCentre, 0, "Road cannot be laid on a town centre"},
        {kReservedCell, 0, "Road cannot be laid on the garage's or the fuel station's ground"},
        {kRoadOccupied, 7, "There is road here already"},
    };
    // All rows share one cell. The first row lays road and marks the cell free in mproad, so that
    // mark is taken back at the end of each pass; otherwise the refused 1010 row would still find
    // it set.
    for (const LayCase& c : cases) {
        setHouse(kMid, c.house);
        h.game().dsroad.write(kMid.i, kMid.j, c.road);
        // The qv:: is needed: inside the fixture a bare layRoad finds the member that clicks cells
        // with the road tool.
        const ActionResult r = qv::layRoad(h.game(), kMid);
        EXPECT_EQ(r.refusal, c.refusal) << c.house;
        // Road without neighbours gets shape 1; a refusal must leave the old code, such as the 7
        // of the last row.
        EXPECT_EQ(road(kMid), r.done() ? 1 : c.road) << c.house;
        EXPECT_EQ(house(kMid), r.done() ? kRoadOccupied : c.house) << c.house;
        EXPECT_EQ(h.game().mproad.isFree(kMid.i, kMid.j), r.done()) << c.house;
        h.game().dsroad.write(kMid.i, kMid.j, 0);
        h.game().mproad.setFree(kMid.i, kMid.j, false);
    }
    EXPECT_EQ(qv::layRoad(h.game(), {-1, 3}).refusal, "Road cannot be laid off the map");
}

// A refused cell still has its road neighbours tiled again, which leaves their shapes as they were.
TEST_F(RoadActionsTest, ARefusedCellKeepsItsNeighboursShapes) {
    // kUp stands alone with shape 1. If the refused kMid were counted as a road below it, the
    // shape would become 2.
    layRoad({kUp});
    setHouse(kMid, 1020);
    EXPECT_FALSE(qv::layRoad(h.game(), kMid).done());
    EXPECT_EQ(road(kUp), 1);
}

TEST_F(RoadActionsTest, RoadIsTakenUpOnlyWhereRoadStandsAlone) {
    layRoad({kMid, kUp});
    EXPECT_TRUE(qv::removeRoad(h.game(), kMid).done());
    EXPECT_EQ(road(kMid), 0);
    EXPECT_EQ(house(kMid), kFreeLand);
    EXPECT_EQ(road(kUp), 1) << "the neighbour lost its arm";
    EXPECT_EQ(qv::removeRoad(h.game(), kMid).refusal, "There is no road here to take up");
    // Only the house code changes here; the road under it keeps shape 1, so the refusal comes from
    // the station code and not from missing road.
    setHouse(kUp, 11000);
    EXPECT_EQ(qv::removeRoad(h.game(), kUp).refusal, "A station stands on this road: remove it from its panel");
    EXPECT_EQ(road(kUp), 1);
}

TEST_F(RoadActionsTest, LightsGoOnJunctionsOnly) {
    layTee();
    // kUp has a single arm, down to kMid, while kMid has three.
    EXPECT_EQ(placeTrafficLight(h.game(), kUp).refusal, "A traffic light needs a junction of three or four roads");
    EXPECT_EQ(lights(), 0);
    EXPECT_TRUE(placeTrafficLight(h.game(), kMid).done());
    EXPECT_EQ(lights(), 1);
    EXPECT_TRUE(removeTrafficLight(h.game(), kMid).done());
    // The light is counted after a step, so the test does not ask for it to be gone within the
    // call itself.
    h.step();
    EXPECT_EQ(lights(), 0);
    EXPECT_EQ(removeTrafficLight(h.game(), kMid).refusal, "There is no traffic light here");
}

// In the refused rows houseAfter repeats house, since a refusal must leave the code alone.
struct DemolishCase {
    double house;
    bool done;
    double houseAfter;
    const char* refusal;
};

TEST_F(RoadActionsTest, DemolishClearsHousesSceneryLightsAndRoadAndSaysWhyNotTheRest) {
    const DemolishCase cases[] = {
        {1150, true, kFreeLand, ""},
        {2020, true, kFreeLand, ""},
        {kScenery990, true, kFreeLand, ""},
        {kTownCentre, false, kTownCentre, "A town centre cannot be demolished"},
        {kReservedCell, false, kReservedCell, "The garage and the fuel station cannot be demolished"},
        {12001, false, 12001, "A station is removed from its panel, not demolished"},
        {16100, false, 16100, "A station is removed from its panel, not demolished"},
        {kFreeLand, false, kFreeLand, "There is nothing here to demolish"},
    };
    // No reset is needed between rows: setHouse overwrites the code, and kMid never has road in
    // this test, so the free-land row really has nothing to demolish.
    for (const DemolishCase& c : cases) {
        setHouse(kMid, c.house);
        const ActionResult r = demolish(h.game(), kMid);
        EXPECT_EQ(r.done(), c.done) << c.house;
        EXPECT_EQ(r.refusal, c.refusal) << c.house;
        EXPECT_EQ(house(kMid), c.houseAfter) << c.house;
    }
}

TEST_F(RoadActionsTest, DemolishTakesALightBeforeItsRoad) {
    layTee();
    placeLight(kMid);
    ASSERT_EQ(lights(), 1);
    EXPECT_TRUE(demolish(h.game(), kMid).done());
    h.step();
    EXPECT_EQ(lights(), 0);
    // Shape 15 also shows that the three arms were not touched by the first call.
    EXPECT_EQ(road(kMid), 15) << "the road stays for a second call";
    EXPECT_TRUE(demolish(h.game(), kMid).done());
    EXPECT_EQ(road(kMid), 0);
}

TEST_F(RoadActionsTest, RepairMendsTheCrackOfTheCellOnly) {
    layRoad({kMid, kUp});
    addCrack(h.game(), kMid);
    // kUp is road next to the cracked cell, so a repair that reached into neighbouring cells would
    // fail here.
    EXPECT_EQ(repairCrack(h.game(), kUp).refusal, "There is no crack here to repair");
    EXPECT_TRUE(repairCrack(h.game(), kMid).done());
    h.step();
    EXPECT_EQ(cracks(), 0);
}

}  // namespace
}  // namespace qv::test
