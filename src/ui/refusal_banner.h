// The refusal line: why the player's last action was refused, on a dark band below the help cards and above
// the settings bar, clear of every panel that slides up from the bottom; it moves up over the garage's shop,
// which reaches higher than any other panel. The top bar, on screen from the room's start, draws it.
#pragma once

#include "platform/draw.h"
#include "platform/geometry.h"
#include "world/controls.h"

namespace qv {

inline constexpr Point kRefusalLineAt{512, 222};
inline constexpr Point kRefusalLineOverShopAt{512, 196};
inline constexpr int kRefusalFont = 3;
inline constexpr ScreenRect kRefusalBand{152, -14, 872, 14};  // around the line's point

class Game;

// Draws the reason standing at this step, if any, over every panel.
void drawRefusalLine(Game& game, DrawList& out);

}  // namespace qv
