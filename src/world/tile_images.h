// Which images a house-grid code lays on its cell: day and night image, corner offset and depth offset.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "art/catalog.h"
#include "platform/board_geometry.h"
#include "world/cell_codes.h"

namespace qv {

// One image laid for a code. The top-left corner of cell (i, j)'s image is (75 p + x0, 75 q + y0) with
// p = i - j, q = (i + j) / 2; its depth is -(i + j) + depthOffset.
struct TileImage {
    double code;
    SpriteId day;
    SpriteId night;
    double x0;
    double y0;
    double depthOffset;
};

// Scenery lies flat on its cell, on the corner of its floor image; houses and the town centre rise 52 pixels above it.
inline constexpr double kFloorX0 = kOriginX - kCellW / 2, kFloorY0 = -kCellH / 2, kBuildingRise = 52;
constexpr TileImage floorImage(double code, SpriteId day, SpriteId night) {
    return {code, day, night, kFloorX0, kFloorY0, 0};
}
constexpr TileImage buildingImage(double code, SpriteId day, SpriteId night) {
    return {code, day, night, kFloorX0, kFloorY0 - kBuildingRise, 0};
}

// A code's images are consecutive rows in laying order, so a later image covers an earlier one. Large
// station images sit one depth behind their cell, in the row of cells behind it.
inline constexpr std::array<TileImage, 39> kTileImages{{
    floorImage(940, art::spr_scenery_940, art::spr_scenery_940_night),
    floorImage(990, art::spr_scenery_990, art::spr_scenery_990_night),
    buildingImage(1010, art::spr_house_1010, art::spr_house_1010_night),
    buildingImage(1020, art::spr_house_1020, art::spr_house_1020_night),
    buildingImage(1030, art::spr_house_1030, art::spr_house_1030_night),
    buildingImage(1040, art::spr_house_1040, art::spr_house_1040_night),
    buildingImage(1050, art::spr_house_1050, art::spr_house_1050_night),
    buildingImage(1060, art::spr_house_1060, art::spr_house_1060_night),
    buildingImage(1070, art::spr_house_1070, art::spr_house_1070_night),
    buildingImage(1080, art::spr_house_1080, art::spr_house_1080_night),
    buildingImage(1090, art::spr_house_1090, art::spr_house_1090_night),
    buildingImage(1100, art::spr_house_1100, art::spr_house_1100_night),
    buildingImage(1110, art::spr_house_1110, art::spr_house_1110_night),
    buildingImage(1120, art::spr_house_1120, art::spr_house_1120_night),
    buildingImage(1130, art::spr_house_1130, art::spr_house_1130_night),
    buildingImage(1140, art::spr_house_1140, art::spr_house_1140_night),
    buildingImage(1150, art::spr_house_1150, art::spr_house_1150_night),
    buildingImage(2020, art::spr_house_2020, art::spr_house_2020_night),
    buildingImage(2030, art::spr_house_2030, art::spr_house_2030_night),
    buildingImage(2040, art::spr_house_2040, art::spr_house_2040_night),
    buildingImage(2050, art::spr_house_2050, art::spr_house_2050_night),
    buildingImage(2060, art::spr_house_2060, art::spr_house_2060_night),
    buildingImage(5000, art::spr_towncentre, art::spr_towncentre_night),
    {11000, art::spr_station_11000, art::spr_station_11000_night, 3675, -37, 0},
    {11001, art::spr_station_11001, art::spr_station_11001_night, 3675, -48, 0},
    {12000, art::spr_station_12000, art::spr_station_12000_night, 3680, -47, 0},
    {12001, art::spr_station_12001, art::spr_station_12001_night, 3680, -47, 0},
    {13000, art::spr_station_13000, art::spr_station_13000_night, 3675, -47, 0},
    {13001, art::spr_station_13001, art::spr_station_13001_night, 3675, -47, 0},
    {14000, art::spr_station_14000_large1, art::spr_station_14000_large1_night, 3595, -96, 1},
    {14000, art::spr_station_14000_large2, art::spr_station_14000_large2_night, 3595, -96, 1},
    {14000, art::spr_station_14000_small, art::spr_station_14000_small_night, 3625, -88, 0},
    {14001, art::spr_station_14001_large1, art::spr_station_14001_large1_night, 3595, -96, 1},
    {14001, art::spr_station_14001_large2, art::spr_station_14001_large2_night, 3595, -96, 1},
    {14001, art::spr_station_14001_small, art::spr_station_14001_small_night, 3818, -89, 0},
    {15000, art::spr_station_15000, art::spr_station_15000_night, 3593, -84, 1},
    {15001, art::spr_station_15001, art::spr_station_15001_night, 3593, -86, 0},
    {16000, art::spr_station_16000, art::spr_station_16000_night, 3593, -115, 1},
    {16001, art::spr_station_16001, art::spr_station_16001_night, 3593, -75, 0},
}};

// Scenery, houses, town centres and station buildings show images of their own; nothing else does.
inline constexpr bool showsOwnImage(double code) {
    return isScenery(code) || isHouse(code) || code == kTownCentre || isStationBuilding(code);
}
static_assert(std::ranges::all_of(kTileImages, [](const TileImage& t) { return showsOwnImage(t.code); }),
              "every image belongs to a code that shows one");

// The images of a code in laying order; empty for codes that show nothing of their own (free land, road,
// reserved cells, the cells a large station covers).
inline std::span<const TileImage> tileImagesOf(double code) {
    std::size_t first = 0;
    while (first < kTileImages.size() && kTileImages[first].code != code) ++first;
    std::size_t end = first;
    while (end < kTileImages.size() && kTileImages[end].code == code) ++end;
    return std::span<const TileImage>(kTileImages).subspan(first, end - first);
}

}  // namespace qv
