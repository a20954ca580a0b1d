#include <array>

#include "art/sounds.h"
#include "map_tools_fixture.h"
#include "roads/demolish_tool.h"
#include "roads/manual_crack_placer.h"
#include "roads/repair_tool.h"

namespace qv::test {
namespace {

class DemolishTest : public MapToolsTest {
protected:
    void demolish(Cell c) {
        if (h.g().demolish != 1) clickButton(kDemolishButton);
        h.rightClickCell(c);
    }
};

// The map is laid again without the building; the road layer ends up with each road tile once.
TEST_F(DemolishTest, HouseAndSceneryBecomeFreeLandInOneRelease) {
    layRoad({kUp});
    clickButton(kDemolishButton);
    for (const double code : {940.0, 990.0, 1010.0, 1150.0, 2020.0, 2060.0}) {
        setHouse(kMid, code);
        const int before = h.audio().plays();
        demolish(kMid);
        EXPECT_EQ(house(kMid), -4) << code;
        EXPECT_EQ(h.audio().plays(), before + 1) << code;
        EXPECT_EQ(h.audio().last(), art::sd_demolish);
        EXPECT_EQ(roadTiles(), 1);
    }
}

// Nothing is cleared and only the refusal's soft sound is heard, yet the road layer is laid again (it shows a
// road written behind its back).
TEST_F(DemolishTest, TownCentresReservedCellsAndStationsStay) {
    clickButton(kDemolishButton);
    h.game().dsroad.write(10, 10, 7);
    for (const double code : {5000.0, 9999.0, 11000.0, 14101.0, -4.0}) {
        setHouse(kMid, code);
        const int before = h.audio().plays();
        demolish(kMid);
        EXPECT_EQ(house(kMid), code);
        EXPECT_EQ(h.audio().plays(), before + 1) << code;
        EXPECT_EQ(h.audio().last(), art::sd_refuse) << code;
        EXPECT_EQ(roadTiles(), 1) << code;
    }
}

// The first release takes the light, the second the road, whose neighbours lose that arm.
TEST_F(DemolishTest, ALightComesOffBeforeItsRoad) {
    layTee();
    placeLight(kMid);
    ASSERT_EQ(lights(), 1);
    demolish(kMid);
    EXPECT_EQ(lights(), 0);
    EXPECT_EQ(road(kMid), 15);
    EXPECT_EQ(house(kMid), 1);

    demolish(kMid);
    EXPECT_EQ(road(kMid), 0);
    EXPECT_EQ(house(kMid), -4);
    EXPECT_FALSE(h.game().mproad.isFree(kMid.i, kMid.j));
    EXPECT_EQ(road(kUp), 1);
    EXPECT_EQ(road(kLeft), 1);
    EXPECT_EQ(road(kRight), 1);
    EXPECT_EQ(roadTiles(), 3);
}

// Each phase presents a different zone; the tool finds the light in every one of them, on its own cell only.
TEST_F(DemolishTest, FindsALightInEveryStateOnItsOwnCellOnly) {
    layTee();
    const auto check = [&](const char* state) {
        demolish(kDown);  // free land beside the light
        EXPECT_EQ(lights(), 1) << state;
        demolish(kMid);
        EXPECT_EQ(lights(), 0) << state;
        EXPECT_EQ(road(kMid), 15) << state;
    };
    for (const int age : {0, 20, 620}) {
        placeLight(kMid);
        h.step(age);
        check(age == 0 ? "new" : age == 20 ? "phase 2" : "phase 1");
    }
    h.g().on = 0;
    placeLight(kMid);
    check("off");
}

TEST_F(DemolishTest, CracksStayWhenTheRoadGoes) {
    layRoad({kMid});
    addCrack(h.game(), kMid);
    demolish(kMid);
    EXPECT_EQ(road(kMid), 0);
    EXPECT_EQ(cracksOn(kMid), 1);
}

class RepairTest : public MapToolsTest {};

TEST_F(RepairTest, EachReleaseMendsOneCrackOfTheCell) {
    layRoad({kMid, kUp});
    // The manual placer does not look for a crack already there, so a cell can hold two.
    h.game().room.create<ManualCrackPlacer>(h.game(), -400, -400);
    h.leftClickCell(kMid);
    h.leftClickCell(kMid);
    h.leftClickCell(kUp);
    h.game().room.removeAll<ManualCrackPlacer>();
    ASSERT_EQ(cracksOn(kMid), 2);

    clickButton(kRepairButton);
    const int before = h.audio().plays();
    h.leftClickCell(kMid);
    EXPECT_EQ(cracksOn(kMid), 1);
    EXPECT_EQ(cracksOn(kUp), 1);
    EXPECT_EQ(h.audio().last(), art::sd_repair);
    h.leftClickCell(kMid);
    h.leftClickCell(kMid);  // nothing left: only the refusal is heard
    EXPECT_EQ(cracksOn(kMid), 0);
    EXPECT_EQ(cracksOn(kUp), 1);
    EXPECT_EQ(h.audio().plays(), before + 3);
    EXPECT_EQ(h.audio().last(), art::sd_refuse);
}

TEST_F(RepairTest, ManualPlacerSkipsCrossingsAndBareLand) {
    layRoad({kMid, kUp, kLeft, kRight, kDown});
    h.game().room.create<ManualCrackPlacer>(h.game(), -400, -400);
    h.leftClickCell(kMid);   // crossing
    h.leftClickCell({5, 5});  // no road
    h.leftClickCell(kUp);
    EXPECT_EQ(cracks(), 1);
    EXPECT_EQ(cracksOn(kUp), 1);
}

TEST_F(RepairTest, ToolsFollowThePointerWithTheCellMarker) {
    for (const Circle& button : std::array{kDemolishButton, kRepairButton, kTrafficLightButton}) {
        clickButton(button);
        h.pointerAtWorld({cellCentre(kMid).x + 40, cellCentre(kMid).y - 5});
        h.step();
        int markers = 0;
        for (const DrawCommand& d : h.game().draws.commands()) {
            if (d.layer != Layer::World || d.sprite != art::spr_cell) continue;
            ++markers;
            EXPECT_DOUBLE_EQ(d.x, cellCentre(kMid).x);
            EXPECT_DOUBLE_EQ(d.y, cellCentre(kMid).y);
        }
        EXPECT_EQ(markers, 1);
        EXPECT_EQ(h.g().debugger2, -4);
        clickButton(button);
    }
}

}  // namespace
}  // namespace qv::test
