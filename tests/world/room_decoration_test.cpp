#include <gtest/gtest.h>

#include <vector>

#include "art/catalog.h"
#include "art/painter.h"
#include "support/harness.h"
#include "world/game.h"
#include "world/coords.h"
#include "world/town_templates.h"
#include "world/world_tiles.h"

namespace qv::test {
namespace {

struct LayerCase {
    double depth;
    std::vector<SpriteId> pictures;  // in laying order
    bool byDay;
};

const std::vector<LayerCase> kLayers{
    {9998, {art::spr_fuel_ground, art::spr_garage_ground}, true},
    {100, {art::spr_fuel_building, art::spr_garage_building}, true},
    {9997, {art::spr_fuel_ground_night, art::spr_garage_ground_night}, false},
    {99, {art::spr_fuel_building_night, art::spr_garage_building_night}, false},
};

std::vector<SpriteId> picturesAt(const Game& game, double depth) {
    std::vector<SpriteId> out;
    for (const Tile& t : game.tiles.tilesAt(depth)) out.push_back(t.sprite);
    return out;
}

void expectLayers(Game& game, bool night) {
    for (const LayerCase& c : kLayers) {
        EXPECT_EQ(picturesAt(game, c.depth), c.pictures) << "depth " << c.depth;
        EXPECT_EQ(game.tiles.visible(c.depth), c.byDay != night) << "depth " << c.depth;
    }
}

TEST(RoomDecoration, DayPicturesShowByDayAndNightOnesByNightAndRelayingKeepsThem) {
    Harness h{7};
    h.step(1);
    expectLayers(h.game(), false);
    h.step(40);  // the map is made and laid
    relayMap(h.game(), 1);
    h.step(1);
    expectLayers(h.game(), true);
}

// Buses drive on the blocks' roads and are drawn behind these pictures: at the centre of every road cell
// each picture must be at least half see-through (the night ground only lays a glow of light there).
TEST(RoomDecoration, RoadCentresShowThroughEveryPicture) {
    Harness h{7};
    h.step(1);
    for (const LayerCase& c : kLayers) {
        for (const Tile& t : h.game().tiles.tilesAt(c.depth)) {
            const art::Bitmap picture = art::paintFrame(t.sprite, 0);
            for (const RoadCell& road : kReservedRoads) {
                const Point centre = cellCentre(road.cell);
                const int x = static_cast<int>(centre.x - t.x), y = static_cast<int>(centre.y - t.y);
                if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
                const std::uint8_t alpha = picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3];
                EXPECT_LT(alpha, 128) << art::kSprites[static_cast<std::size_t>(t.sprite)].name << " at road cell ("
                                      << road.cell.i << ", " << road.cell.j << ")";
            }
        }
    }
}

// Each block's pictures cover the whole block: every cell centre lies inside them.
TEST(RoomDecoration, PicturesCoverTheirBlocks) {
    Harness h{7};
    h.step(1);
    const std::vector<Tile> grounds = h.game().tiles.tilesAt(9998);
    ASSERT_EQ(grounds.size(), kReservedBlocks.size());
    for (std::size_t k = 0; k < kReservedBlocks.size(); ++k) {
        const CellBlock& b = kReservedBlocks[k];
        const SpriteMeta& meta = art::kSprites[static_cast<std::size_t>(grounds[k].sprite)];
        const Box box{grounds[k].x, grounds[k].y, grounds[k].x + meta.width, grounds[k].y + meta.height};
        for (int i = b.firstCol; i <= b.lastCol; ++i)
            for (int j = b.firstRow; j <= b.lastRow; ++j)
                EXPECT_TRUE(box.contains(cellCentre({i, j}))) << meta.name << " cell (" << i << ", " << j << ")";
    }
}

}  // namespace
}  // namespace qv::test
