// The pause and speed control: Space pauses and resumes, the digits 1, 2 and 3 choose 1x, 2x and 4x, and a
// strip of four buttons at the left edge, below the settings button, shows the state and does the same by
// clicks. It is part of the MainMenu, which hands it the keys and its screen-layer draw.
#pragma once

#include <array>

#include "platform/draw.h"
#include "platform/room.h"
#include "world/controls.h"

namespace qv {

inline constexpr ScreenRect kPauseButton{8, 372, 84, 412};
inline constexpr std::array<ScreenRect, 3> kSpeedButtons{{{8, 418, 84, 452}, {8, 458, 84, 492}, {8, 498, 84, 532}}};

class SpeedControl {
public:
    void onKeyPress(Game& game, int code) const;
    // Acts on this step's release over its buttons, then draws them; the strip takes the gestures over it.
    void drawScreen(Game& game, const Instance& menu, DrawList& out) const;

private:
    static constexpr long kStamp = 0;  // below every panel that opens
};

}  // namespace qv
