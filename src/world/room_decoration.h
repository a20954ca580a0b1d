// The game room's fixed decoration: the garage and the fuel station painted over their reserved blocks.
#pragma once

namespace qv {

class Game;

// Lays the day and the night pictures of both blocks into the decoration layers; GameState shows the ones of
// the current `daytime`. Once per game room: clearing the map's layers never touches these depths.
void layRoomDecoration(Game& game);

}  // namespace qv
