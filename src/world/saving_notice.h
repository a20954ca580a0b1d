// The line the game shows in the frames between a save-and-quit and its end, so the player sees it saving and
// not hanging.
#pragma once

#include "platform/draw.h"

namespace qv {

inline constexpr const char* kSavingText = "Saving\u2026";

// Draws the line in a dark box in the middle of the screen, over every panel and notice.
void drawSavingNotice(DrawList& out);

}  // namespace qv
