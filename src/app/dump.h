// The whole state of a game as JSON: globals, view, grids, registries, instances and the last frame.
#pragma once

#include "platform/json.h"
#include "world/game.h"

namespace qv {

Json dumpState(const Game& game);

}  // namespace qv
