// How fast the simulation runs against the frames: 1, 2 or 4 simulation steps a frame, or none while paused.
// Neither the speed nor the pause is saved: every start runs at 1x.
#pragma once

#include <array>

namespace qv {

inline constexpr std::array<int, 3> kSpeeds{1, 2, 4};

struct GameSpeed {
    int speed = kSpeeds[0];
    bool paused = false;
    long simulationSteps = 0;  // simulation steps run since the game started

    int stepsPerFrame() const { return paused ? 0 : speed; }
};

}  // namespace qv
