// The game in a window: SDL events in, one fixed-rate step at a time, one frame drawn per step.
#pragma once

#include "app/options.h"

namespace qv {

// Returns the process exit code: 0 when the game ended normally, non-zero with a message on stderr otherwise.
int runWindowed(const Options& options);

}  // namespace qv
