// What the map tools share: following the pointer cell by cell, the cell marker, and the box that finds
// the grid-space objects (lights, cracks) standing on a cell.
#pragma once

#include "platform/draw.h"
#include "platform/geometry.h"
#include "platform/room.h"
#include "world/coords.h"

namespace qv {

class Game;

// Moves the tool to the pointer's cell centre and records that cell's values for the debug read-out.
void followPointer(Game& game, Instance& tool);

// The cell under a tool that follows the pointer (its position is a world point).
inline Cell toolCell(const Instance& tool) { return cellOfWorld(tool.position()); }

// The cell marker's box placed in the middle of the cell's grid-space square.
Box cellTestBox(const Game& game, Cell c);

void drawCellMarker(DrawList& out, const Instance& tool);

}  // namespace qv
