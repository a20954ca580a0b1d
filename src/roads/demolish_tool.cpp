#include "roads/demolish_tool.h"

#include "art/sounds.h"
#include "roads/road_builder.h"
#include "roads/road_layer.h"
#include "roads/tool_cell.h"
#include "roads/traffic_light.h"
#include "world/cell_codes.h"
#include "world/game.h"
#include "world/world_tiles.h"

namespace qv {

namespace {

// The houses are laid as tiles, so the whole map is laid again without the cleared one.
void clearBuilding(Game& game, Cell c) {
    game.dshouse.write(c.i, c.j, kFreeLand);
    game.playSound(art::sd_demolish);
    clearCellLayers(game);
    clearRoadLayer(game);
    placeWorldTiles(game);
}

// The light of the highest variant goes first; one light per release.
bool removeLight(Game& game, Cell c) {
    const Box probe = cellTestBox(game, c);
    for (auto v = kTrafficLightVariants.rbegin(); v != kTrafficLightVariants.rend(); ++v) {
        TrafficLight* found = nullptr;
        game.room.each<TrafficLight>([&](TrafficLight& light) {
            if (!found && light.variant() == v->variant && probe.overlaps(light.collisionBox(game.sprites())))
                found = &light;
        });
        if (found) {
            game.room.remove(*found);
            game.playSound(art::sd_demolish);
            return true;
        }
    }
    return false;
}

}  // namespace

// A house or scenery cell never carries road, so one release clears at most one thing; a road cell with a
// light needs a second release for the road.
void DemolishTool::onPointer(Game& game) {
    if (!game.input.released(0, Button::Right)) return;
    const Cell c = toolCell(*this);
    if (isDemolishable(game.dshouse.read(c.i, c.j))) clearBuilding(game, c);
    // Cracks on a road taken up stay until they are repaired.
    if (!removeLight(game, c) && takeUpRoad(game, c)) game.playSound(art::sd_demolish);
    rebuildRoadLayer(game);
}

void DemolishTool::onStep(Game& game) { followPointer(game, *this); }

void DemolishTool::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

}  // namespace qv
