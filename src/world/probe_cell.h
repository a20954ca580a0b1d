// Snapping a tool that follows the pointer to its cell, and the cell probe the debug read-out shows.
#pragma once

#include "platform/room.h"
#include "world/coords.h"

namespace qv {

class Game;

// Moves the instance to the first pointer's world position, as the tools that follow the pointer do each step.
void moveToPointer(Game& game, Instance& inst);

// Moves the instance to the centre of the cell under its position and returns that cell.
Cell snapInstanceToCell(Instance& inst);

// Snaps as snapInstanceToCell, then stores the cell's road and house values (no value off the board)
// in the globals debugger1 and debugger2.
void probeCell(Game& game, Instance& inst);

}  // namespace qv
