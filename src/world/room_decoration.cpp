#include "world/room_decoration.h"

#include <array>

#include "art/catalog.h"
#include "world/game.h"
#include "world/game_state.h"
#include "world/town_templates.h"

namespace qv {

namespace {

// Ground pictures lie just in front of the roads, buildings behind every cell image.
constexpr double kDayGroundDepth = kDayDecorationDepths[0];
constexpr double kNightGroundDepth = kNightDecorationDepths[0];
constexpr double kDayBuildingDepth = kDayDecorationDepths[1];
constexpr double kNightBuildingDepth = kNightDecorationDepths[1];

struct BlockPictures {
    CellBlock block;
    SpriteId groundDay, groundNight, buildingDay, buildingNight;
};

constexpr std::array<BlockPictures, 2> kBlockPictures{{
    {kReservedBlocks[0], art::spr_fuel_ground, art::spr_fuel_ground_night, art::spr_fuel_building,
     art::spr_fuel_building_night},
    {kReservedBlocks[1], art::spr_garage_ground, art::spr_garage_ground_night, art::spr_garage_building,
     art::spr_garage_building_night},
}};

// A block picture's origin is the block's back corner: the top corner of its first cell's floor.
void lay(Game& game, const CellBlock& block, SpriteId sprite, double depth) {
    const Point corner = floorTopLeft({block.firstCol, block.firstRow});
    const SpriteMeta& meta = game.sprites()[static_cast<std::size_t>(sprite)];
    game.tiles.add(sprite, 0, corner.x + kCellW / 2 - meta.originX, corner.y - meta.originY, depth);
}

}  // namespace

void layRoomDecoration(Game& game) {
    // The fuel station's block lies further back (smaller i + j) than the garage's, so it goes down first.
    for (const BlockPictures& p : kBlockPictures) {
        lay(game, p.block, p.groundDay, kDayGroundDepth);
        lay(game, p.block, p.groundNight, kNightGroundDepth);
        lay(game, p.block, p.buildingDay, kDayBuildingDepth);
        lay(game, p.block, p.buildingNight, kNightBuildingDepth);
    }
}

}  // namespace qv
