// A message for a player who started the game from a menu and so has no terminal to read stderr in.
#pragma once

#include <string>

namespace qv {

// Shows `text` in a modal error box and returns once the player closes it; without a display it does nothing.
void showErrorBox(const std::string& text);

}  // namespace qv
