// Taking a save: the six files' texts made from the game as it stands in this step.
#pragma once

#include "persistence/save_set.h"

namespace qv {

class Game;

// Also copies the view's top-left corner into `viewwidth` and `viewheight` and sets `savedinstances` to the
// number of object sections, as the saved "Save.ini" says. Every file carries `counter`.
SaveTexts takeSave(Game& game, double counter);

}  // namespace qv
