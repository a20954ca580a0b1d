// What the player does to the roads with the map tools, one function each: lay and take up road, place and
// remove a traffic light, demolish whatever stands on a cell, repair a crack. All of them are free; each
// answers done or refused with the reason. The tools keep their sounds and the road layer's rebuild.
#pragma once

#include "world/action_result.h"
#include "world/coords.h"

namespace qv {

class Game;

// Road on free land, shaped by its neighbours. A cell that had no road has its neighbours re-tiled whether
// or not road went down; `tiletoadd` takes the cell's neighbour mask in every case.
ActionResult layRoad(Game& game, Cell c);
// Takes up a cell that holds road and nothing else; buses, lights and cracks on it are not looked at.
ActionResult removeRoad(Game& game, Cell c);
// A light of the junction's own variant; no money, and a second light on one cell sorts itself out.
ActionResult placeTrafficLight(Game& game, Cell c);
// Removes one light standing on the cell, of the highest variant first.
ActionResult removeTrafficLight(Game& game, Cell c);
// Clears one thing from the cell: a house or scenery, else a traffic light, else the road.
ActionResult demolish(Game& game, Cell c);
// Removes the crack standing on the cell.
ActionResult repairCrack(Game& game, Cell c);

}  // namespace qv
