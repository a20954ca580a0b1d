// The whole state of a game as JSON: globals, view, grids, registries, instances and the last frame.
#pragma once

#include "platform/json.h"
#include "world/game.h"

namespace qv {

Json dumpState(const Game& game);
// One instance as the dump shows it: class, id, position, depth, timers and the fields of its field list.
Json dumpInstance(const Instance& inst);
// The dump as one line of JSON text; values with no value (NaN) appear as null.
std::string dumpText(const Game& game);

}  // namespace qv
