/*
 * Creating the object is enough to request the arena scene; no later step is needed.
 */
#include "ui/room_switch.h"

#include "world/game.h"

namespace qv {

void RoomSwitch::onCreate(Game& game) { game.goToScene(Scene::Arena); }

}  // namespace qv
