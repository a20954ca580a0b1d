/*
 * Each step moves the tool with the pointer, and a right release on the map demolishes at the cell
 * taken from the tool itself.
 */
#include "roads/demolish_tool.h"

#include "art/sounds.h"
#include "roads/road_actions.h"
#include "roads/road_layer.h"
#include "roads/tool_cell.h"
#include "world/game.h"
#include "world/refusal_line.h"

namespace qv {

void DemolishTool::onPointer(Game& game) {
    if (!releasedOnMap(game, Button::Right)) return;
    if (tellRefusal(game, demolish(game, toolCell(*this)), *this)) game.playSound(art::sd_demolish);
    // Runs after a refused demolition too; only the sound depends on the result.
    rebuildRoadLayer(game);
}

void DemolishTool::onStep(Game& game) { followPointer(game, *this); }

void DemolishTool::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

}  // namespace qv
