#include "roads/demolish_tool.h"

#include <algorithm>
#include <array>

#include "art/sounds.h"
#include "roads/road_auto_tiler.h"
#include "roads/road_layer.h"
#include "roads/tool_cell.h"
#include "roads/traffic_light.h"
#include "world/game.h"
#include "world/world_tiles.h"

namespace qv {

namespace {

constexpr double kFreeLand = -4;
constexpr double kRoadOnly = 1;

// Scenery and every house; town centres, reserved cells and stations stay.
constexpr std::array<double, 22> kDemolishable{940,  990,  1010, 1020, 1030, 1040, 1050, 1060,
                                               1070, 1080, 1090, 1100, 1110, 1120, 1130, 1140,
                                               1150, 2020, 2030, 2040, 2050, 2060};

bool demolishable(double house) { return std::ranges::find(kDemolishable, house) != kDemolishable.end(); }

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

// Cracks on the cell stay until they are repaired.
void removeRoad(Game& game, Cell c) {
    game.playSound(art::sd_demolish);
    game.dsroad.write(c.i, c.j, 0);
    game.mproad.setFree(c.i, c.j, false);
    game.dshouse.write(c.i, c.j, kFreeLand);
    retileNeighbours(game, c);
}

}  // namespace

// A house or scenery cell never carries road, so one release clears at most one thing; a road cell with a
// light needs a second release for the road.
void DemolishTool::onPointer(Game& game) {
    if (!game.input.released(0, Button::Right)) return;
    const Cell c = toolCell(*this);
    if (demolishable(game.dshouse.read(c.i, c.j))) clearBuilding(game, c);
    const bool lightRemoved = removeLight(game, c);
    if (!lightRemoved && game.dshouse.read(c.i, c.j) == kRoadOnly) removeRoad(game, c);
    rebuildRoadLayer(game);
}

void DemolishTool::onStep(Game& game) { followPointer(game, *this); }

void DemolishTool::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

}  // namespace qv
