/*
 * Overwrites an instance's position with the pointer's or with its cell's centre, and copies that
 * cell's road and house values into two debug globals.
 */
#include "world/probe_cell.h"

#include "world/game.h"

namespace qv {

void moveToPointer(Game& game, Instance& inst) {
    const Point p = game.input.world(0, game.view);
    inst.x = p.x;
    inst.y = p.y;
}

Cell snapInstanceToCell(Instance& inst) {
    const Cell c = cellOfWorld(inst.position());
    const Point centre = cellCentre(c);
    inst.x = centre.x;
    inst.y = centre.y;
    return c;
}

void probeCell(Game& game, Instance& inst) {
    // The returned cell is the index for both reads.
    const Cell c = snapInstanceToCell(inst);
    game.g.debugger1 = game.dsroad.read(c.i, c.j);
    game.g.debugger2 = game.dshouse.read(c.i, c.j);
}

}  // namespace qv
