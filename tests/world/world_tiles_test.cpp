/*
 * Checks which tiles the laying functions produce from the house and road boards, how those tiles
 * are cleared and laid again, and how the backdrop is drawn. A test writes codes straight into the
 * boards, sets the daytime if it matters, calls the laying code and compares the resulting tile
 * list with literal keys. The comparison covers image, position, depth and, in most cases, order.
 * The backdrop is checked through the draw commands it emits, since it is not in the tile list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "art/catalog.h"
#include "support/harness.h"
#include "world/background.h"
#include "world/game.h"
#include "world/world_tiles.h"

namespace qv::test {
namespace {

using TileKey = std::tuple<SpriteId, double, double, double>;  // image, x, y, depth

// Keeps the list's order, so comparing two key vectors also compares laying order. The doubles are
// compared exactly, which works because the expected positions are whole or half numbers.
std::vector<TileKey> keysOf(const std::vector<Tile>& tiles) {
    std::vector<TileKey> keys;
    for (const Tile& t : tiles) keys.emplace_back(t.sprite, t.x, t.y, t.depth);
    return keys;
}

// A game stopped before the map is made, so the board holds only what a test writes.
class TileTest : public ::testing::Test {
protected:
    // The room's fixed decoration is not the board's: set it aside.
    void SetUp() override {
        // The step has to come before the reset, because the room puts its decoration into the
        // same tile list that laid() reads.
        h.step(1);
        game().tiles = TileLayers{};
    }
    Game& game() { return h.game(); }
    // Returns a copy, so a result taken earlier survives later laying or clearing.
    std::vector<TileKey> laid() { return keysOf(game().tiles.tiles()); }
    // GoogleTest builds a new fixture for each test, so boards, tiles and daytime never carry
    // over.
    Harness h{7};
};

// One board cell and the tiles it must yield; an empty expected list means the code lays nothing.
struct ImageCase {
    const char* name;
    double code;
    Cell cell;
    double daytime;
    std::vector<TileKey> expected;  // in laying order
};

// Takes only the parameter interface, because TileTest already brings in the ::testing::Test base.
class HouseImageTest : public TileTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(HouseImageTest, PositionsDepthsAndOrder) {
    const ImageCase& c = GetParam();
    game().dshouse.write(c.cell.i, c.cell.j, c.code);
    // Must be set before laying, since the day or night image is picked at that point.
    game().g.daytime = c.daytime;
    placeWorldTiles(game());
    EXPECT_EQ(laid(), c.expected);
}

// Cell (10, 12): p = -2, q = 11, d = -22.
INSTANTIATE_TEST_SUITE_P(
    Codes, HouseImageTest,
    ::testing::Values(
        ImageCase{"House", 1050, {10, 12}, 0, {{art::spr_house_1050, 3525, 735.5, -22}}},
        ImageCase{"HouseAtNight", 2060, {10, 12}, 1, {{art::spr_house_2060_night, 3525, 735.5, -22}}},
        ImageCase{"Scenery", 940, {0, 0}, 0, {{art::spr_scenery_940, 3675, -37.5, 0}}},
        ImageCase{"TownCentre", 5000, {10, 12}, 0, {{art::spr_towncentre, 3525, 735.5, -22}}},
        ImageCase{"StationLevel1B", 11001, {10, 12}, 0, {{art::spr_station_11001, 3525, 777, -22}}},
        ImageCase{"StationLevel4A", 14000, {10, 12}, 0,
                  {{art::spr_station_14000_large1, 3445, 729, -21},
                   {art::spr_station_14000_large2, 3445, 729, -21},
                   {art::spr_station_14000_small, 3475, 737, -22}}},
        ImageCase{"StationLevel4BAtNight", 14001, {10, 12}, 1,
                  {{art::spr_station_14001_large1_night, 3445, 729, -21},
                   {art::spr_station_14001_large2_night, 3445, 729, -21},
                   {art::spr_station_14001_small_night, 3668, 736, -22}}},
        ImageCase{"StationLevel6A", 16000, {10, 12}, 0, {{art::spr_station_16000, 3443, 710, -21}}},
        ImageCase{"StationLevel6B", 16001, {10, 12}, 0, {{art::spr_station_16001, 3443, 750, -22}}},
        ImageCase{"FreeLand", -4, {10, 12}, 0, {}}, ImageCase{"RoadOccupied", 1, {10, 12}, 0, {}},
        ImageCase{"Reserved", 9999, {10, 12}, 0, {}}, ImageCase{"CoveredByStation", 15100, {10, 12}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TileTest, RoadsOnTheEdgeAreLaidAndFreed) {
    game().dsroad.write(5, 0, 10);
    game().dsroad.write(0, 7, 16);
    game().g.daytime = 1;
    placeWorldTiles(game());
    // Laying a road also marks its cell free in mproad; the neighbour (5, 1) has no road and stays
    // blocked.
    EXPECT_TRUE(game().mproad.isFree(5, 0));
    EXPECT_TRUE(game().mproad.isFree(0, 7));
    EXPECT_FALSE(game().mproad.isFree(5, 1));
    // Cell (0, 7) comes first although it was written second, because the first index is the outer
    // loop. For (5, 0), x = 3675 + 75 * 5 = 4050 and y = 75 * 2.5 - 37.5 = 150.
    const std::vector<TileKey> expected{{art::spr_road_16_night, 3150, 225, kRoadTileDepth},
                                        {art::spr_road_10_night, 4050, 150, kRoadTileDepth}};
    EXPECT_EQ(laid(), expected);
}

TEST_F(TileTest, HouseComesBeforeRoadAndCellsGoColumnsFirst) {
    game().dshouse.write(1, 0, 1010);
    game().dshouse.write(0, 1, 1020);
    game().dsroad.write(0, 1, 4);
    placeWorldTiles(game());
    // Both houses have an index sum of 1, hence the same depth of -1 and the same y; only their
    // place in the list shows the order of the cells.
    const std::vector<TileKey> expected{{art::spr_house_1020, 3600, -52, -1},
                                        {art::spr_road_04, 3600, 0, kRoadTileDepth},
                                        {art::spr_house_1010, 3750, -52, -1}};
    EXPECT_EQ(laid(), expected);
}

TEST_F(TileTest, LayingTwiceDoublesTheTilesButNotThePicture) {
    game().dshouse.write(3, 4, 1100);
    game().dsroad.write(3, 5, 2);
    placeWorldTiles(game());
    std::vector<TileKey> once = laid();
    placeWorldTiles(game());
    std::vector<TileKey> twice = laid();
    EXPECT_EQ(twice.size(), 2 * once.size());
    // Sorting brings the two copies of each key together, as std::unique drops adjacent duplicates
    // only. Here four tiles shrink back to two.
    std::sort(once.begin(), once.end());
    std::sort(twice.begin(), twice.end());
    twice.erase(std::unique(twice.begin(), twice.end()), twice.end());
    EXPECT_EQ(twice, once);
}

TEST_F(TileTest, ClearingTakesOnlyItsBand) {
    // The depths sit on both sides of the band's ends: 20 and -119 are cleared, while 21 and -120
    // stay.
    for (double d : {10000.0, 9998.0, 100.0, 21.0, 20.0, -50.0, -119.0, -120.0}) game().tiles.add(art::spr_cell, 0, 0, 0, d);
    clearCellLayers(game());
    std::vector<double> left;
    for (const Tile& t : game().tiles.tiles()) left.push_back(t.depth);
    EXPECT_EQ(left, (std::vector<double>{10000, 9998, 100, 21, -120}));
    // Takes the tile at 10000 and leaves its near neighbour at 9998.
    clearRoadLayer(game());
    left.clear();
    for (const Tile& t : game().tiles.tiles()) left.push_back(t.depth);
    EXPECT_EQ(left, (std::vector<double>{9998, 100, 21, -120}));
}

TEST_F(TileTest, RelayingSwitchesEveryImageToNight) {
    game().dshouse.write(8, 8, 1130);
    game().dsroad.write(9, 8, 5);
    placeWorldTiles(game());
    // The second laying leaves four tiles, so the two expected below show that relaying removes
    // old tiles, duplicates included, before it lays the night ones.
    placeWorldTiles(game());
    relayMap(game(), 1);
    EXPECT_EQ(game().g.daytime, 1);
    const std::vector<TileKey> expected{{art::spr_house_1130_night, 3675, 510.5, -16},
                                        {art::spr_road_05_night, 3750, 600, kRoadTileDepth}};
    EXPECT_EQ(laid(), expected);
}

TEST_F(TileTest, BackdropCoversTheViewAndFollowsTheDaytime) {
    Background* background = game().room.first<Background>();
    // Stops the test here on null, before the pointer is used.
    ASSERT_NE(background, nullptr);
    // Draws into a new list on every call and reads the game's current view and daytime, so
    // changes made between calls take effect.
    const auto backdrops = [&](SpriteId image) {
        DrawList frame;
        background->drawWorld(game(), frame);
        int n = 0;
        // Adds 1 for a command that has the wanted image and lies deeper than the road tiles,
        // otherwise 0.
        for (const DrawCommand& c : frame.commands()) n += c.sprite == image && c.depth > kRoadTileDepth;
        return n;
    };
    game().view = {0, 0, kWorldWidth, kWorldHeight};
    // 8 by 7 copies, with indexes running from (0, 0) to (7, 6).
    EXPECT_EQ(backdrops(art::background_01), 56);
    {
        DrawList frame;
        background->drawWorld(game(), frame);
        const auto& copies = frame.commands();
        // Copy (7, 6), the last one, covers the board's bottom corner.
        EXPECT_TRUE(std::any_of(copies.begin(), copies.end(), [](const DrawCommand& c) { return c.x == 3225 && c.y == 3109; }));
    }
    game().g.daytime = 1;
    EXPECT_EQ(backdrops(art::background_01), 0);
    EXPECT_EQ(backdrops(art::background_02), 56);
    // A small view shows that copies outside it are not drawn: the count falls from 56 to 1.
    game().view = {3225, -37.5, 100, 100};  // the top corner of copy (0, 0) only
    EXPECT_EQ(backdrops(art::background_02), 1);
}

}  // namespace
}  // namespace qv::test
