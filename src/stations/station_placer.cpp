#include "stations/station_placer.h"

#include "roads/tool_cell.h"

namespace qv {

void StationPlacer::onStep(Game& game) { followPointer(game, *this); }

void StationPlacer::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

}  // namespace qv
