#include "roads/repair_tool.h"

#include "art/sounds.h"
#include "roads/crack.h"
#include "roads/tool_cell.h"
#include "world/game.h"

namespace qv {

// One crack per release, wherever the pointer is, menu buttons included.
void RepairTool::onPointer(Game& game) {
    if (!game.input.released(0, Button::Left)) return;
    if (Crack* crack = crackOn(game, toolCell(*this))) {
        game.room.remove(*crack);
        game.playSound(art::sd_repair);
    }
}

void RepairTool::onStep(Game& game) { followPointer(game, *this); }

void RepairTool::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

}  // namespace qv
