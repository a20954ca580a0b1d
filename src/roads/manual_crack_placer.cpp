#include "roads/manual_crack_placer.h"

#include "roads/crack.h"
#include "roads/road_shapes.h"
#include "roads/tool_cell.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr double kCrossing = 16;
}  // namespace

// Any road but a crossing takes a crack, even one that already has one.
void ManualCrackPlacer::onPointer(Game& game) {
    if (!releasedOnMap(game, Button::Left)) return;
    const Cell c = toolCell(*this);
    const double road = game.dsroad.read(c.i, c.j);
    if (isRoadCode(road) && road != kCrossing) addCrack(game, c);
}

void ManualCrackPlacer::onStep(Game& game) { followPointer(game, *this); }

void ManualCrackPlacer::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

}  // namespace qv
