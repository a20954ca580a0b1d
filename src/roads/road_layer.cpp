/*
 * Turns the codes of the road grid into tiles, so callers change the grid first and rebuild
 * afterwards.
 */
#include "roads/road_layer.h"

#include "art/catalog.h"
#include "roads/road_shapes.h"
#include "world/game.h"
#include "world/world_tiles.h"

namespace qv {

void rebuildRoadLayer(Game& game) {
    // Tiles are only added below, so without this each rebuild would stack a second set on the
    // old.
    clearRoadLayer(game);
    const bool night = game.g.daytime == 1;
    for (int i = 0; i < kBoardCols; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            const double code = game.dsroad.read(i, j);
            if (!isRoadCode(code)) continue;
            const Point corner = floorTopLeft({i, j});
            game.tiles.add(art::roadSprite(static_cast<int>(code), night), 0, corner.x, corner.y, kRoadTileDepth);
        }
    }
}

}  // namespace qv
