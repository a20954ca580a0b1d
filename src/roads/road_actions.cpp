/*
 * Checks and carries out the edits the map tools ask for. A laid road cell is recorded in three
 * grids that change together, the shape code in dsroad, the free flag in mproad and the occupancy
 * in dshouse, and its neighbours are re-tiled afterwards. Lights and cracks are room instances, so
 * they are looked up by where they stand and are not written to those grids. Refusals are worded
 * from the cell's values once the edit is known not to apply.
 */
#include "roads/road_actions.h"

#include "roads/crack.h"
#include "roads/road_auto_tiler.h"
#include "roads/road_builder.h"
#include "roads/road_layer.h"
#include "roads/road_shapes.h"
#include "roads/tool_cell.h"
#include "roads/traffic_light.h"
#include "world/cell_codes.h"
#include "world/game.h"
#include "world/world_tiles.h"

namespace qv {

namespace {

// Why nothing can be built on a cell, by what holds it.
std::string whatBlocks(const char* what, double house) {
    const std::string start = std::string(what) + " cannot be laid on ";
    if (isHouse(house)) return start + "a house";
    if (isScenery(house)) return start + "scenery";
    if (isStationOrCovered(house)) return start + "a station";
    if (house == kTownCentre) return start + "a town centre";
    if (house == kReservedCell) return start + "the garage's or the fuel station's ground";
    return start + "this cell";
}

}  // namespace

ActionResult layRoad(Game& game, Cell c) {
    if (!onBoard(c.i, c.j)) return refused("Road cannot be laid off the map");
    const int mask = roadNeighbourMask(game.dsroad, c);
    game.g.tiletoadd = mask;
    // Read before the write below, because afterwards the cell holds road, and both the re-tiling
    // and the refusal depend on what was there first.
    const bool hadNoRoad = game.dsroad.read(c.i, c.j) == kNoRoad;
    const double house = game.dshouse.read(c.i, c.j);
    const bool lays = hadNoRoad && house == kFreeLand;
    if (lays) {
        // Road up (8) and left (4) gives mask 12 and so code 13, the bend joining those two arms.
        game.dsroad.write(c.i, c.j, roadShapeCode(mask));
        game.mproad.setFree(c.i, c.j, true);
        game.dshouse.write(c.i, c.j, kRoadOccupied);
    }
    // Comes after the write so that the neighbours count this cell as road and open an arm towards
    // it.
    if (hadNoRoad) retileNeighbours(game, c);
    if (lays) return actionDone();
    return refused(hadNoRoad ? whatBlocks("Road", house) : "There is road here already");
}

ActionResult removeRoad(Game& game, Cell c) {
    if (takeUpRoad(game, c)) return actionDone();
    if (isStationOrCovered(game.dshouse.read(c.i, c.j)) && game.dsroad.read(c.i, c.j) != kNoRoad)
        return refused("A station stands on this road: remove it from its panel");
    return refused("There is no road here to take up");
}

ActionResult placeTrafficLight(Game& game, Cell c) {
    const TrafficLightVariant* variant = trafficLightForRoad(game.dsroad.read(c.i, c.j));
    // Null for shapes with fewer than three arms: code 13, a bend, finds none, while code 8 finds
    // variant 2.
    if (!variant) return refused("A traffic light needs a junction of three or four roads");
    const Point at = gridCentre(c);
    // The light later turns its position back into a cell with cellOfGrid, and removes itself once
    // dsroad there no longer holds its variant's code.
    game.room.create<TrafficLight>(game, at.x, at.y, *variant);
    return actionDone();
}

ActionResult removeTrafficLight(Game& game, Cell c) {
    const Box probe = cellTestBox(game, c);
    for (auto v = kTrafficLightVariants.rbegin(); v != kTrafficLightVariants.rend(); ++v) {
        TrafficLight* found = nullptr;
        game.room.each<TrafficLight>([&](TrafficLight& light) {
            if (!found && light.variant() == v->variant && probe.overlaps(light.collisionBox(game.sprites())))
                found = &light;
        });
        // Removal waits until the walk is over, so the room does not lose an instance while each
        // is still visiting them.
        if (found) {
            game.room.remove(*found);
            return actionDone();
        }
    }
    return refused("There is no traffic light here");
}

// A house or scenery cell never carries road, so one call clears at most one thing; a road cell with a light
// needs a second call for the road. The houses are laid as tiles, so the map is laid again without the one
// cleared. Cracks on a road taken up stay until they are repaired.
ActionResult demolish(Game& game, Cell c) {
    const double house = game.dshouse.read(c.i, c.j);
    const bool building = isDemolishable(house);
    if (building) {
        game.dshouse.write(c.i, c.j, kFreeLand);
        clearCellLayers(game);
        clearRoadLayer(game);
        placeWorldTiles(game);
    }
    const bool light = removeTrafficLight(game, c).done();
    if (building || light || takeUpRoad(game, c)) return actionDone();
    if (isStationOrCovered(house)) return refused("A station is removed from its panel, not demolished");
    if (house == kTownCentre) return refused("A town centre cannot be demolished");
    if (house == kReservedCell) return refused("The garage and the fuel station cannot be demolished");
    return refused("There is nothing here to demolish");
}

ActionResult repairCrack(Game& game, Cell c) {
    Crack* crack = crackOn(game, c);
    if (!crack) return refused("There is no crack here to repair");
    game.room.remove(*crack);
    return actionDone();
}

}  // namespace qv
