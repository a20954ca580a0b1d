// The composition root of the game's scenes: the one place that knows every subsystem's permanent objects.
#pragma once

#include "world/game.h"

namespace qv {

// Builds a scene's objects; the game room holds one of each of its permanent objects.
void buildScene(Game& game, Scene scene);

}  // namespace qv
