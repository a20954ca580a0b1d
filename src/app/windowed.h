// The game in a window: SDL events in, one fixed-rate step at a time, one frame drawn per step.
#pragma once

#include <functional>

#include "app/options.h"

namespace qv {

// A frame the window presented: its step, whether the map is laid in it, and how many of its images were not
// yet painted at all.
struct PresentedFrame {
    long long step = 0;
    bool showsMap = false;
    int imagesNotPainted = 0;
};
using PresentWatcher = std::function<void(const PresentedFrame&)>;

// Returns the process exit code: 0 when the game ended normally, non-zero with a message on stderr otherwise.
// `presented` hears of every frame presented (the start-up benchmark's clock).
int runWindowed(const Options& options, const PresentWatcher& presented = {});

}  // namespace qv
