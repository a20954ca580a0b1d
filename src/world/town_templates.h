// The fixed layout of a new map: the twenty town sites, the ten town templates and the two reserved blocks.
#pragma once

#include <array>
#include <span>

#include "world/cell_codes.h"
#include "world/coords.h"

namespace qv {

// One cell a template writes: its offset from the town's site and the value written there.
struct CellWrite {
    int di = 0;
    int dj = 0;
    double value = 0;
};

// Offsets are added to the site: on site (6, 5) the write {-1, -2, 2} puts shape 2 on cell (5, 3).
// The spans only view the arrays below and own nothing, so whatever they point at must outlive the
// template.
struct TownTemplate {
    int number;                          // the code a site holds while it awaits its streets and houses
    // Shape minus 1 is a set of arms: 8 toward j - 1, 4 toward i - 1, 2 toward i + 1, 1 toward j +
    // 1. Shape 10 gives 9 = 8 + 1, a straight street along j; shape 15 gives 14 = 8 + 4 + 2, a
    // junction closed toward j + 1.
    std::span<const CellWrite> streets;  // road shapes for the road grid
    // In the ten templates no house shares a cell with a street, and neither list writes offset
    // (0, 0), which leaves the site's own cell alone.
    std::span<const CellWrite> houses;   // house codes for the house grid
};

inline constexpr int kFirstTemplate = 5000;
inline constexpr int kLastTemplate = 5009;

// Both ends count: 5000 and 5009 are template numbers, 5010 is not.
inline bool isTemplateNumber(double code) { return code >= kFirstTemplate && code <= kLastTemplate; }

// Site k (1..20) is kTownSites[k - 1]; its two candidate names are 2k - 2 and 2k - 1.
inline constexpr std::array<Cell, 20> kTownSites{{
    {6, 5}, {6, 23}, {12, 31}, {4, 40}, {21, 3}, {15, 22}, {21, 16}, {30, 15}, {28, 27}, {30, 43},
    {36, 21}, {43, 10}, {43, 17}, {10, 16}, {37, 30}, {44, 34}, {40, 42}, {13, 5}, {15, 42}, {22, 37}}};

namespace town_cells {
// Each arm of a street meets an arm of the next cell, so a changed cell needs its neighbours
// changed too: {-1, 1, 15} opens to (-1, 0), (-2, 1) and (0, 1), whose shapes 10, 3 and 7 open
// back. Shapes 2, 3, 5 and 9 have one arm and end a street.
inline constexpr std::array<CellWrite, 15> kStreets5000{{
    {-1, -2, 2}, {-1, -1, 10}, {-1, 0, 10}, {-1, 1, 15}, {-2, 1, 3}, {0, 1, 7}, {1, 1, 8}, {2, 1, 13},
    {2, 0, 10}, {2, -1, 2}, {1, 2, 10}, {1, 3, 10}, {1, 4, 11}, {2, 4, 7}, {3, 4, 5}}};
inline constexpr std::array<CellWrite, 20> kHouses5000{{
    {1, 0, 2020}, {-2, 0, 2030}, {0, 2, 2040}, {-2, 2, 2050}, {2, 2, 2060}, {-2, -2, 1010}, {0, -2, 1020},
    {0, -1, 1030}, {-2, -1, 1040}, {1, -1, 1050}, {3, -1, 1060}, {3, 0, 1070}, {3, 1, 1080}, {-1, 2, 1090},
    {0, 3, 1100}, {0, 4, 1110}, {2, 3, 1120}, {3, 3, 1130}, {2, 5, 1140}, {3, 5, 1150}}};
inline constexpr std::array<CellWrite, 9> kStreets5001{{
    {-1, 0, 10}, {-1, -1, 12}, {-1, -2, 10}, {-1, -3, 2}, {-1, 1, 10}, {-1, 2, 9}, {0, -1, 7}, {1, -1, 7},
    {2, -1, 5}}};
inline constexpr std::array<CellWrite, 14> kHouses5001{{
    {-2, -2, 2020}, {0, -2, 2030}, {-2, -1, 2040}, {-2, 0, 2050}, {-2, -3, 1150}, {0, -3, 1010}, {1, -2, 1060},
    {2, -2, 1100}, {1, 0, 1050}, {2, 0, 1020}, {-2, 1, 1040}, {0, 1, 1080}, {-2, 2, 1090}, {0, 2, 1070}}};
inline constexpr std::array<CellWrite, 9> kStreets5002{{
    {-2, -1, 3}, {-1, -1, 7}, {0, -1, 15}, {1, -1, 7}, {2, -1, 6}, {0, -2, 10}, {0, -3, 2}, {2, 0, 10},
    {2, 1, 9}}};
inline constexpr std::array<CellWrite, 13> kHouses5002{{
    {-1, 0, 2060}, {1, 0, 2050}, {1, -2, 2030}, {-1, -3, 1130}, {1, -3, 1120}, {-2, -2, 1010}, {-1, -2, 1020},
    {2, -2, 1070}, {3, -1, 1080}, {-2, 0, 1030}, {3, 0, 1050}, {1, 1, 1150}, {3, 1, 1140}}};
// Two junctions on one street: shape 14 at (-1, 0) opens toward i - 1, shape 12 at (-1, 2) toward
// i + 1.
inline constexpr std::array<CellWrite, 13> kStreets5003{{
    {-2, 0, 3}, {-1, 0, 14}, {-1, -1, 4}, {-1, 1, 10}, {-1, 2, 12}, {-1, 3, 10}, {-1, 4, 9}, {0, -1, 7},
    {0, 2, 7}, {1, -1, 7}, {1, 2, 5}, {2, -1, 13}, {2, -2, 2}}};
inline constexpr std::array<CellWrite, 17> kHouses5003{{
    {-1, -2, 2060}, {-2, -1, 2030}, {-2, 1, 2020}, {0, 1, 2050}, {0, -2, 1030}, {1, -2, 1050}, {3, -2, 1040},
    {3, -1, 1010}, {1, 0, 1070}, {2, 0, 1080}, {1, 1, 1130}, {-2, 2, 1060}, {-2, 3, 1150}, {0, 3, 1130},
    {1, 3, 1120}, {-2, 4, 1140}, {0, 4, 1100}}};
inline constexpr std::array<CellWrite, 8> kStreets5004{{
    {-2, -2, 2}, {-2, -1, 11}, {-1, -1, 7}, {0, -1, 7}, {1, -1, 7}, {2, -1, 6}, {2, 0, 10}, {2, 1, 9}}};
inline constexpr std::array<CellWrite, 12> kHouses5004{{
    {2, -2, 1100}, {-1, 0, 2050}, {1, 0, 2030}, {-3, -2, 1130}, {-1, -2, 1010}, {0, -2, 1030}, {-3, -1, 1120},
    {3, -1, 1040}, {-2, 0, 1050}, {3, 0, 1070}, {1, 1, 1140}, {3, 1, 1080}}};
inline constexpr std::array<CellWrite, 8> kStreets5005{{
    {1, -2, 2}, {1, -1, 13}, {0, -1, 7}, {-1, -1, 4}, {-1, 0, 10}, {-1, 1, 11}, {0, 1, 6}, {0, 2, 9}}};
inline constexpr std::array<CellWrite, 10> kHouses5005{{
    {-1, -2, 2040}, {-2, -1, 2050}, {-2, 0, 2030}, {0, -2, 1010}, {2, -2, 1040}, {2, -1, 1070}, {-2, 1, 1100},
    {1, 1, 1020}, {-1, 2, 1050}, {1, 2, 1080}}};
inline constexpr std::array<CellWrite, 9> kStreets5006{{
    {0, -2, 2}, {0, -1, 15}, {-1, -1, 4}, {1, -1, 7}, {2, -1, 6}, {-1, 0, 10}, {2, 0, 9}, {-1, 1, 10},
    {-1, 2, 9}}};
// A house code may repeat within a template: 1080 stands at both (3, 0) and (-2, 2).
inline constexpr std::array<CellWrite, 13> kHouses5006{{
    {-1, -2, 2060}, {-2, -1, 2020}, {-2, 0, 2050}, {-2, 1, 2040}, {1, -2, 1110}, {2, -2, 1140}, {3, -1, 1010},
    {1, 0, 1050}, {3, 0, 1080}, {0, 1, 1120}, {2, 1, 1020}, {-2, 2, 1080}, {0, 2, 1060}}};
inline constexpr std::array<CellWrite, 6> kStreets5007{{
    {-2, 0, 3}, {-1, 0, 14}, {-1, -1, 2}, {-1, 1, 12}, {-1, 2, 9}, {0, 1, 5}}};
inline constexpr std::array<CellWrite, 6> kHouses5007{{
    {-2, 1, 2060}, {-2, -1, 1010}, {0, -1, 1030}, {-2, 2, 1020}, {0, 2, 1050}, {1, 1, 1080}}};
inline constexpr std::array<CellWrite, 8> kStreets5008{{
    {-1, -3, 3}, {0, -3, 6}, {0, -2, 10}, {0, -1, 15}, {-1, -1, 7}, {-2, -1, 3}, {1, -1, 7}, {2, -1, 5}}};
inline constexpr std::array<CellWrite, 11> kHouses5008{{
    {-1, -2, 2030}, {1, -2, 2060}, {-1, 0, 2040}, {-1, -4, 1010}, {0, -4, 1120}, {1, -3, 1030}, {-2, -2, 1070},
    {2, -2, 1060}, {-2, 0, 1150}, {1, 0, 1020}, {2, 0, 1040}}};
inline constexpr std::array<CellWrite, 11> kStreets5009{{
    {0, -2, 2}, {0, -1, 11}, {1, -1, 6}, {1, 0, 10}, {1, 1, 12}, {1, 2, 13}, {0, 2, 3}, {2, 1, 7}, {3, 1, 7},
    {4, 1, 13}, {4, 0, 2}}};
inline constexpr std::array<CellWrite, 14> kHouses5009{{
    {2, 0, 2050}, {0, 1, 2020}, {2, 2, 2030}, {1, 3, 2040}, {-1, -2, 1110}, {1, -2, 1150}, {-1, -1, 1080},
    {2, -1, 1040}, {3, 0, 1090}, {5, 0, 1010}, {5, 1, 1030}, {3, 2, 1050}, {4, 2, 1020}, {0, 3, 1090}}};
}  // namespace town_cells

// In number order without gaps, so number 5003 is entry 3. Each row pairs the streets and houses
// of one layout; mixing rows could put houses on street cells.
inline constexpr std::array<TownTemplate, 10> kTownTemplates{{
    {5000, town_cells::kStreets5000, town_cells::kHouses5000},
    {5001, town_cells::kStreets5001, town_cells::kHouses5001},
    {5002, town_cells::kStreets5002, town_cells::kHouses5002},
    {5003, town_cells::kStreets5003, town_cells::kHouses5003},
    {5004, town_cells::kStreets5004, town_cells::kHouses5004},
    {5005, town_cells::kStreets5005, town_cells::kHouses5005},
    {5006, town_cells::kStreets5006, town_cells::kHouses5006},
    {5007, town_cells::kStreets5007, town_cells::kHouses5007},
    {5008, town_cells::kStreets5008, town_cells::kHouses5008},
    {5009, town_cells::kStreets5009, town_cells::kHouses5009},
}};

// The blocks under the fuel station and the garage: reserved cells and the short roads the buses use there.
struct CellBlock {
    // Both ends are inside the block, and both columns come before the rows: {22, 24, 25, 26}
    // covers i 22 to 24 and j 25 to 26, six cells.
    int firstCol, lastCol, firstRow, lastRow;
};
struct RoadCell {
    Cell cell;
    double shape;
};

// The order matters, as the room decoration takes entry 0 for the fuel station and entry 1 for the
// garage.
inline constexpr std::array<CellBlock, 2> kReservedBlocks{{{22, 24, 25, 26}, {20, 22, 28, 30}}};
// The roads open out of their blocks: (23, 26) leads to (23, 27), and the other runs from (21, 29)
// through (22, 29) toward (23, 29).
inline constexpr std::array<RoadCell, 3> kReservedRoads{{{{23, 26}, 2}, {{21, 29}, 3}, {{22, 29}, 7}}};

}  // namespace qv
