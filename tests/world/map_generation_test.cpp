/*
 * Checks how a new game's map is made: reserved blocks, towns with their streets, houses and
 * labels, then scenery, path cells and tiles. EmptyBoard stops after step 1, before generation at
 * step 30, so a test can stamp chosen towns itself; GeneratedMap runs to step 31 and inspects the
 * result. Roads are read from dsroad, and houses, scenery and reserved cells from dshouse, while
 * tiles and mproad have to agree with them. Other tests change the game just before step 30, or
 * start from a save, and see what generation does with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "art/catalog.h"
#include "support/harness.h"
#include "world/game.h"
#include "world/map_generator.h"
#include "world/tile_images.h"
#include "world/town_label.h"
#include "world/town_templates.h"
#include "world/world_tiles.h"

namespace qv::test {
namespace {

template <class Pred>
int countCells(const CellGrid& grid, Pred&& pred) {
    int n = 0;
    for (int i = 0; i < kBoardCols; ++i)
        for (int j = 0; j < kBoardRows; ++j) n += pred(grid.read(i, j)) ? 1 : 0;
    return n;
}
// The range leaves out other codes of this grid, such as 1 for a street, 940 and 990 for scenery,
// 5000 for a town centre and 9999 for a reserved block.
bool isHouse(double code) { return code >= 1010 && code <= 2060; }
bool isRoad(double code) { return code >= 1 && code <= 16; }
bool isScenery(double code) { return code == 940 || code == 990; }

// One block is 3 by 2 cells, the other 3 by 3, and together they carry three road cells.
void expectReservedBlocks(const Game& game) {
    for (int i = 22; i <= 24; ++i)
        for (int j = 25; j <= 26; ++j) EXPECT_EQ(game.dshouse.read(i, j), 9999) << i << "," << j;
    for (int i = 20; i <= 22; ++i)
        for (int j = 28; j <= 30; ++j) EXPECT_EQ(game.dshouse.read(i, j), 9999) << i << "," << j;
    EXPECT_EQ(game.dsroad.read(23, 26), 2);
    EXPECT_EQ(game.dsroad.read(21, 29), 3);
    EXPECT_EQ(game.dsroad.read(22, 29), 7);
}

// A game stopped before the map is made, on an empty board.
class EmptyBoard : public ::testing::Test {
protected:
    void SetUp() override { h.step(1); }
    Game& game() { return h.game(); }
    Harness h{7};
};

TEST_F(EmptyBoard, TownNearTheTopDropsTheWritesAboveRowZero) {
    stampTown(game(), kTownSites[4], 5008);
    EXPECT_EQ(game().dshouse.read(21, 3), 5000);
    EXPECT_EQ(countCells(game().dsroad, isRoad), 8);
    // A street cell is also marked 1 in the house grid, hence the same count of 8 in both.
    EXPECT_EQ(countCells(game().dshouse, [](double v) { return v == 1; }), 8);
    // The template has 11 houses; the two above row 0 are lost.
    EXPECT_EQ(countCells(game().dshouse, isHouse), 11 - 2);
    EXPECT_EQ(game().dsroad.read(20, 0), 3);  // the street on row 0 is laid
    EXPECT_EQ(game().dshouse.read(22, 0), 1030);
}

struct EdgeCase {
    int site;  // 1..20
    int streets;
    int houses;
};
class EastEdgeTest : public EmptyBoard, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EastEdgeTest, TemplateDropsTheColumnsPastTheBoard) {
    const EdgeCase& c = GetParam();
    // site counts from 1, like the site numbers in the messages, but the array from 0.
    stampTown(game(), kTownSites[static_cast<std::size_t>(c.site - 1)], 5009);
    EXPECT_EQ(countCells(game().dsroad, isRoad), c.streets);
    EXPECT_EQ(countCells(game().dshouse, isHouse), c.houses);
}

INSTANTIATE_TEST_SUITE_P(Sites, EastEdgeTest,
                         ::testing::Values(EdgeCase{12, 11, 12}, EdgeCase{13, 11, 12}, EdgeCase{16, 9, 11}));

TEST_F(EmptyBoard, HouseOnAnotherTownsStreetKeepsTheStreetShape) {
    // Site 18's streets pass through a house cell of site 1: all streets come before any house.
    const Cell west = kTownSites[0], east = kTownSites[17];
    layTownStreets(game(), west, 5009);
    layTownStreets(game(), east, 5000);
    layTownHouses(game(), west, 5009);
    layTownHouses(game(), east, 5000);
    EXPECT_EQ(game().dshouse.read(11, 6), 1030);
    // The house code replaces the street's mark in dshouse only; dsroad keeps shape 3, so the cell
    // stays drivable and shows both a road and a house.
    EXPECT_EQ(game().dsroad.read(11, 6), 3);
    placeWorldTiles(game());
    EXPECT_TRUE(game().mproad.isFree(11, 6));
    const Point corner = floorTopLeft({11, 6});
    EXPECT_NE(game().tiles.tileAt(kRoadTileDepth, {corner.x + 75, corner.y + 37}, game().sprites()), nullptr);
    bool houseShown = false;
    // Several tiles can share this depth, so the house is looked up by sprite and place; its
    // picture starts 52 above the floor's corner.
    for (const Tile& t : game().tiles.tilesAt(cellDepth({11, 6})))
        houseShown |= t.sprite == art::spr_house_1030 && t.x == corner.x && t.y == corner.y - 52;
    EXPECT_TRUE(houseShown);
}

// A new map generated with the given seed.
class GeneratedMap : public ::testing::Test {
protected:
    void SetUp() override { h.step(31); }
    Game& game() { return h.game(); }
    Harness h{7};
};

TEST_F(GeneratedMap, ReservedBlocksWithTheirRoads) { expectReservedBlocks(game()); }

TEST_F(GeneratedMap, OneLabelPerPickAndTheLastNameOfEachSite) {
    // Picks = towns + the 16 repeats that end the loop.
    const int towns = countCells(game().dshouse, [](double v) { return v == 5000; });
    EXPECT_GE(towns, 1);
    EXPECT_EQ(game().room.count<TownLabel>(), towns + 16);
    std::set<int> labelledSites;
    game().room.each<TownLabel>([&](TownLabel& label) {
        EXPECT_EQ(label.frame, label.szoveg);
        // Each site owns two names, 2k and 2k + 1, so halving the name gives the site: 6 and 7
        // both belong to index 3.
        const auto k = static_cast<std::size_t>(label.szoveg) / 2;
        ASSERT_LT(k, kTownSites.size());
        const Point centre = cellCentre(kTownSites[k]);
        EXPECT_DOUBLE_EQ(label.x, centre.x);
        EXPECT_DOUBLE_EQ(label.y, centre.y - 25);
        labelledSites.insert(static_cast<int>(k));
    });
    for (std::size_t k = 0; k < kTownSites.size(); ++k) {
        const Cell site = kTownSites[k];
        const bool town = game().dshouse.read(site.i, site.j) == 5000;
        EXPECT_EQ(town, labelledSites.count(static_cast<int>(k)) == 1) << "site " << k + 1;
        const double name = game().citylist[k];
        if (town) {
            EXPECT_TRUE(name == 2.0 * k || name == 2.0 * k + 1) << "site " << k + 1;
        } else {
            // 0 is also the first name of index 0, so citylist alone can't tell a town from an
            // empty site; dshouse decides.
            EXPECT_EQ(name, 0) << "site " << k + 1;
        }
    }
}

TEST_F(EmptyBoard, LabelShowsItsNameByDayAndItsNightFrameByNight) {
    TownLabel& label = game().room.create<TownLabel>(game(), 1000, 500, 7);
    const auto shown = [&] {
        DrawList frame;
        label.drawWorld(game(), frame);
        return frame.commands().at(0);
    };
    EXPECT_EQ(shown().frame, 7);
    EXPECT_DOUBLE_EQ(shown().x, 1010);
    EXPECT_DOUBLE_EQ(shown().y, 500);
    game().g.daytime = 1;
    // Night frames follow the 40 day frames, two for each of the 20 sites: 7 + 40 = 47.
    EXPECT_EQ(shown().frame, 47);
}

TEST_F(GeneratedMap, SceneryOnlyOnFreeLandAndLaidOnce) {
    int scenery = 0;
    int sceneryTiles = 0;
    for (int i = 0; i < kBoardCols; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            const double code = game().dshouse.read(i, j);
            if (!isScenery(code)) continue;
            ++scenery;
            EXPECT_EQ(game().dsroad.read(i, j), 0) << i << "," << j;
            EXPECT_GE(std::min(i, j), code == 990 ? 2 : 1);
            // Counts only the day picture at the cell's own floor corner; with one tile per
            // scenery cell the sum equals the cell count below.
            for (const Tile& t : game().tiles.tilesAt(cellDepth({i, j})))
                sceneryTiles += t.x == floorTopLeft({i, j}).x && t.y == floorTopLeft({i, j}).y &&
                                t.sprite == tileImagesOf(code)[0].day;
        }
    }
    EXPECT_GT(scenery, 0);
    EXPECT_LE(countCells(game().dshouse, [](double v) { return v == 990; }), 91);
    EXPECT_LE(countCells(game().dshouse, [](double v) { return v == 940; }), 41);
    EXPECT_EQ(sceneryTiles, scenery);
}

TEST_F(GeneratedMap, PathCellsFreeExactlyOnRoads) {
    for (int i = 0; i < kBoardCols; ++i)
        for (int j = 0; j < kBoardRows; ++j)
            ASSERT_EQ(game().mproad.isFree(i, j), isRoad(game().dsroad.read(i, j))) << i << "," << j;
    // The reserved blocks alone give 3 roads, so more than 3 means that town streets were laid
    // too.
    EXPECT_GT(countCells(game().dsroad, isRoad), 3);
}

TEST(MapGenerationTest, NothingBeforeStepThirty) {
    Harness h{7};
    h.step(29);
    EXPECT_EQ(h.game().room.count<TownLabel>(), 0);
    EXPECT_EQ(h.game().dshouse.read(23, 26), -4);
    h.step(1);
    EXPECT_EQ(h.game().dshouse.read(23, 26), 9999);
    EXPECT_GT(h.game().room.count<TownLabel>(), 0);
}

TEST(MapGenerationTest, SitesTakenByAnythingCountAsRepeats) {
    Harness h{7};
    h.step(29);
    // With all sites taken, each pick is a repeat; the 16th ends the loop, and the 16 labels show
    // that a repeat still creates one.
    for (const Cell site : kTownSites) h.game().dshouse.write(site.i, site.j, 1);
    h.step(1);
    EXPECT_EQ(h.game().room.count<TownLabel>(), 16);
    EXPECT_EQ(countCells(h.game().dshouse, [](double v) { return v >= 5000 && v <= 5009; }), 0);
}

TEST(MapGenerationTest, MapMadeAtNightLaysNightImages) {
    Harness h{7};
    h.step(29);
    // Set between steps 29 and 30, so that the tiles are laid with daytime already 1.
    h.g().daytime = 1;
    h.step(1);
    int sceneryTiles = 0;
    for (const Tile& t : h.game().tiles.tiles()) {
        const bool day = t.sprite == art::spr_scenery_940 || t.sprite == art::spr_scenery_990 ||
                         t.sprite == art::spr_towncentre || t.sprite == art::spr_road_02;
        EXPECT_FALSE(day) << t.x << "," << t.y;
        sceneryTiles += t.sprite == art::spr_scenery_940_night || t.sprite == art::spr_scenery_990_night;
    }
    EXPECT_EQ(sceneryTiles, countCells(h.game().dshouse, isScenery));
}

TEST(MapGenerationTest, SavedHouseGridMeansNoNewMap) {
    Harness h{7, {{"Terrain2.ini", "[Save]\n0=\n"}}};  // an empty grid value loads nothing
    h.step(31);
    expectReservedBlocks(h.game());
    EXPECT_EQ(h.game().room.count<TownLabel>(), 0);
    // 6 + 9 cells are reserved; all others keep the fresh -4, so no town or scenery was added.
    EXPECT_EQ(countCells(h.game().dshouse, [](double v) { return v == -4; }), kBoardCols * kBoardRows - 15);
    EXPECT_EQ(countCells(h.game().dsroad, isRoad), 3);
    // The reserved roads are laid and drivable even though the save had no road grid.
    EXPECT_TRUE(h.game().mproad.isFree(21, 29));
    EXPECT_EQ(h.game().tiles.tilesAt(kRoadTileDepth).size(), 3u);
}

TEST(MapGenerationTest, SameSeedSameMap) {
    // A new Harness per call leaves the seed as the only difference between boards, so equal seeds
    // must repeat the same draws.
    const auto board = [](std::uint64_t seed) {
        Harness h{seed};
        h.step(31);
        std::vector<double> cells;
        for (int i = 0; i < kBoardCols; ++i)
            for (int j = 0; j < kBoardRows; ++j) {
                cells.push_back(h.game().dsroad.read(i, j));
                cells.push_back(h.game().dshouse.read(i, j));
            }
        return cells;
    };
    EXPECT_EQ(board(7), board(7));
    EXPECT_NE(board(7), board(8));
}

}  // namespace
}  // namespace qv::test
