/*
 * Turns the house and road grids into tiles in the day or night look. placeWorldTiles walks the
 * board and only adds, so relayMap has to clear both layers first. Laying a road also opens its
 * path cell, in the same pass.
 */
#include "world/world_tiles.h"

#include "art/catalog.h"
#include "world/cell_codes.h"
#include "world/game.h"
#include "world/tile_images.h"

namespace qv {

namespace {

void layHouseImages(Game& game, Cell c, bool night) {
    const double p = c.i - c.j;
    const double q = (c.i + c.j) / 2.0;
    for (const TileImage& image : tileImagesOf(game.dshouse.read(c.i, c.j))) {
        // Cell (3, 2) has p = 1, q = 2.5 and depth -5; a large station image there gets -4, one
        // behind.
        game.tiles.add(night ? image.night : image.day, 0, kCellW / 2 * p + image.x0, kCellH * q + image.y0,
                       cellDepth(c) + image.depthOffset);
    }
}

void layRoad(Game& game, Cell c, bool night) {
    const double shape = game.dsroad.read(c.i, c.j);
    if (!isRoadCode(shape)) return;
    const Point corner = floorTopLeft(c);
    game.tiles.add(art::roadSprite(static_cast<int>(shape), night), 0, corner.x, corner.y, kRoadTileDepth);
    game.mproad.setFree(c.i, c.j, true);
}

}  // namespace

void placeWorldTiles(Game& game) {
    const bool night = game.g.daytime == 1;
    for (int i = 0; i < kBoardCols; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            layHouseImages(game, {i, j}, night);
            layRoad(game, {i, j}, night);
        }
    }
}

void clearCellLayers(Game& game) { game.tiles.clearBand(kCellLayersTop, kCellLayersBottom); }

void clearRoadLayer(Game& game) { game.tiles.clearDepth(kRoadTileDepth); }

void relayMap(Game& game, double daytime) {
    clearCellLayers(game);
    clearRoadLayer(game);
    // Set before laying, since placeWorldTiles reads it to choose the images.
    game.g.daytime = daytime;
    placeWorldTiles(game);
}

}  // namespace qv
