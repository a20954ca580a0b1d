#include <vector>

#include "art/catalog.h"
#include "map_tools_fixture.h"
#include "roads/crack_spawner.h"

namespace qv::test {
namespace {

class CrackTest : public MapToolsTest {
protected:
    // The whole board is road, written straight into the grids: the spawner then finds road wherever it picks.
    void roadEverywhere() {
        for (int i = 0; i < kBoardCols; ++i)
            for (int j = 0; j < kBoardRows; ++j) {
                h.game().dsroad.write(i, j, 1 + (i + j) % 16);
                h.game().dshouse.write(i, j, 1);
            }
    }
};

// Columns 2..29 are reserved road, like the garage's block, so only columns 30..47 may crack.
TEST_F(CrackTest, SpawnsOnFreeRoadAwayFromTheEdgesOncePerCell) {
    roadEverywhere();
    for (int i = 2; i < 30; ++i)
        for (int j = 0; j < kBoardRows; ++j) setHouse({i, j}, 9999);
    ASSERT_TRUE(h.stepUntil(40000, [&] { return cracks() >= CrackSpawner::kCrackLimit; }));
    EXPECT_LE(cracks(), CrackSpawner::kCrackLimit + 1);
    h.game().room.each<Crack>([&](Crack& k) {
        const Cell c = cellOfGrid(k.position());
        EXPECT_GE(c.i, 30);
        EXPECT_GE(c.j, 2);
        EXPECT_EQ(cracksOn(c), 1) << c.i << ", " << c.j;
        EXPECT_DOUBLE_EQ(k.x, gridCentre(c).x);
        EXPECT_DOUBLE_EQ(k.y, gridCentre(c).y);
    });
}

TEST_F(CrackTest, SpawnsEvery180StepsAfterAFirstWaitOf60) {
    roadEverywhere();
    ASSERT_TRUE(h.stepUntil(60, [&] { return cracks() > 0; }));
    const long first = h.game().room.stepNumber();
    EXPECT_EQ(first, 60);  // the spawner is created with the game room, at its step 0
    EXPECT_LE(cracks(), 2);
    const int afterFirst = cracks();
    h.step(179);
    EXPECT_EQ(cracks(), afterFirst);
    ASSERT_TRUE(h.stepUntil(1, [&] { return cracks() > afterFirst; }));
    EXPECT_EQ(h.game().room.stepNumber(), first + 180);
}

// The 50 cracks are put down directly; the ones mended lie in the view, where the pointer can reach them.
TEST_F(CrackTest, TheLimitStopsSpawningForGoodEvenAfterRepairs) {
    roadEverywhere();
    const std::vector<Cell> inView{kMid, kDown, kLeft, {24, 26}, {25, 27}};
    for (Cell c : inView) addCrack(h.game(), c);
    for (int k = 0; k < CrackSpawner::kCrackLimit - 5; ++k) addCrack(h.game(), {40 + k % 8, 2 + k / 8});
    h.step(200);  // the first firing finds the limit
    ASSERT_EQ(cracks(), CrackSpawner::kCrackLimit);
    clickButton(kRepairButton);
    for (Cell c : inView) h.leftClickCell(c);
    ASSERT_EQ(cracks(), CrackSpawner::kCrackLimit - 5);
    h.step(2000);
    EXPECT_EQ(cracks(), CrackSpawner::kCrackLimit - 5);
}

TEST_F(CrackTest, DrawnJustInFrontOfTheRoadLayer) {
    Crack& k = addCrack(h.game(), kMid);
    h.step();
    bool drawn = false;
    for (const DrawCommand& d : h.game().draws.commands()) {
        if (d.sprite != art::spr_repedes) continue;
        drawn = true;
        EXPECT_DOUBLE_EQ(d.x, k.x - k.y + 3760);
        EXPECT_DOUBLE_EQ(d.y, (k.x + k.y) / 2 - 40);
        EXPECT_DOUBLE_EQ(d.depth, 9998);
    }
    EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace qv::test
