/*
 * Hands a left release on the map to repairCrack for the cell where followPointer last put the
 * tool; what tellRefusal makes of the answer decides whether the sound plays.
 */
#include "roads/repair_tool.h"

#include "art/sounds.h"
#include "roads/road_actions.h"
#include "roads/tool_cell.h"
#include "world/game.h"
#include "world/refusal_line.h"

namespace qv {

// One crack per release on the map.
void RepairTool::onPointer(Game& game) {
    if (!releasedOnMap(game, Button::Left)) return;
    if (tellRefusal(game, repairCrack(game, toolCell(*this)), *this)) game.playSound(art::sd_repair);
}

void RepairTool::onStep(Game& game) { followPointer(game, *this); }

void RepairTool::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

}  // namespace qv
