// The shape a right release must hit to open a building's panel: the building's floor plan raised to its
// height, as it stands in the picture, together with the ground of its whole block.
#pragma once

#include "platform/geometry.h"
#include "world/town_templates.h"

namespace qv {

// A box standing on the board: its floor plan in cell units (fractions allowed) and its height in world pixels.
struct StandingBox {
    double firstCol, lastCol;  // the floor from column firstCol to lastCol (exclusive), likewise for rows
    double firstRow, lastRow;
    double height;
};

// Whether the world point shows some part of the box or of the block's ground.
bool overBuilding(Point world, const CellBlock& block, const StandingBox& building);

}  // namespace qv
