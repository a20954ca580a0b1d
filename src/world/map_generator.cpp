#include "world/map_generator.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "world/cell_codes.h"
#include "world/game.h"
#include "world/town_label.h"
#include "world/town_templates.h"
#include "world/tile_images.h"
#include "world/world_tiles.h"

namespace qv {

namespace {

// A new map has enough towns once this many picks have landed on a site that already had one.
constexpr int kRepeatPicksAllowed = 15;
constexpr double kLabelRise = 25;

const TownTemplate* findTemplate(int number) {
    if (number < kFirstTemplate || number > kLastTemplate) {
        std::cerr << "quintavel: no town template " << number << '\n';
        return nullptr;
    }
    return &kTownTemplates[static_cast<std::size_t>(number - kFirstTemplate)];
}

// Picks sites until the repeat count runs out; every pick names its site and puts up a label.
void placeTowns(Game& game) {
    int repeats = 0;
    while (repeats <= kRepeatPicksAllowed) {
        const int k = game.rng.integer(1, static_cast<int>(kTownSites.size()));
        const Cell site = kTownSites[static_cast<std::size_t>(k - 1)];
        const int name = game.rng.integer(2 * k - 2, 2 * k - 1);
        game.citylist[static_cast<std::size_t>(k - 1)] = name;
        const Point centre = cellCentre(site);
        game.room.create<TownLabel>(game, centre.x, centre.y - kLabelRise, name);
        if (game.dshouse.read(site.i, site.j) == kFreeLand) {
            game.dshouse.write(site.i, site.j, game.rng.integer(kFirstTemplate, kLastTemplate));
        } else {
            // A site taken by a town, or by anything else, counts as a repeat, so the loop always ends.
            ++repeats;
        }
    }
}

// Visits the cells columns first and hands every awaiting site to the pass.
template <class Pass>
void eachTownSite(Game& game, Pass&& pass) {
    for (int i = 0; i < kBoardCols; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            const double code = game.dshouse.read(i, j);
            if (isTemplateNumber(code)) pass(Cell{i, j}, static_cast<int>(code));
        }
    }
}

void scatterScenery(Game& game, double kind, int tries, int low, int high) {
    for (int t = 0; t < tries; ++t) {
        const int i = game.rng.integer(low, high);
        const int j = game.rng.integer(low, high);
        if (game.dshouse.read(i, j) == kFreeLand) game.dshouse.write(i, j, kind);
    }
}

// The scenery was scattered after the tiles were laid, so its images are added on their own.
void layScenery(Game& game) {
    const bool night = game.g.daytime == 1;
    for (int i = 0; i < kBoardCols; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            const double code = game.dshouse.read(i, j);
            if (!isScenery(code)) continue;
            const Point corner = floorTopLeft({i, j});
            for (const TileImage& image : tileImagesOf(code))
                game.tiles.add(night ? image.night : image.day, 0, corner.x, corner.y, cellDepth({i, j}));
        }
    }
}

void generateMap(Game& game) {
    placeTowns(game);
    eachTownSite(game, [&](Cell site, int number) { layTownStreets(game, site, number); });
    eachTownSite(game, [&](Cell site, int number) { layTownHouses(game, site, number); });
    placeWorldTiles(game);
    // The tries reach one past the board's last column and row; those picks find no cell.
    scatterScenery(game, kScenery990, 91, 2, 48);
    scatterScenery(game, kScenery940, 41, 1, 49);
    layScenery(game);
}

}  // namespace

void stampReservedBlocks(Game& game) {
    for (const CellBlock& block : kReservedBlocks) {
        for (int i = block.firstCol; i <= block.lastCol; ++i)
            for (int j = block.firstRow; j <= block.lastRow; ++j) game.dshouse.write(i, j, kReservedCell);
    }
    for (const RoadCell& road : kReservedRoads) game.dsroad.write(road.cell.i, road.cell.j, road.shape);
}

void layTownStreets(Game& game, Cell site, int templateNumber) {
    const TownTemplate* town = findTemplate(templateNumber);
    if (!town) return;
    for (const CellWrite& w : town->streets) {
        game.dsroad.write(site.i + w.di, site.j + w.dj, w.value);
        game.dshouse.write(site.i + w.di, site.j + w.dj, kRoadOccupied);
    }
}

void layTownHouses(Game& game, Cell site, int templateNumber) {
    const TownTemplate* town = findTemplate(templateNumber);
    if (!town) return;
    game.dshouse.write(site.i, site.j, kTownCentre);
    for (const CellWrite& w : town->houses) game.dshouse.write(site.i + w.di, site.j + w.dj, w.value);
}

void stampTown(Game& game, Cell site, int templateNumber) {
    layTownStreets(game, site, templateNumber);
    layTownHouses(game, site, templateNumber);
}

// Whether the save folder holds a saved house grid. A file the game cannot even ask about counts as none, so
// the game starts on a new map instead of failing; the load, 27 steps earlier, has said why already.
static bool savedHouseGridExists(const Game& game) {
    std::error_code error;
    return std::filesystem::exists(game.saveDir() / "Terrain2.ini", error) && !error;
}

void generateMapAtStart(Game& game) {
    stampReservedBlocks(game);
    if (savedHouseGridExists(game)) {
        // A loaded map was laid before the reserved roads were stamped back: lay it again so their images
        // and path cells match the grids.
        relayMap(game, game.g.daytime);
        return;
    }
    generateMap(game);
}

}  // namespace qv
