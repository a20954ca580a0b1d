// The headless runner: plays a script against a game with no display and no audio.
#pragma once

#include "app/options.h"

namespace qv {

// Returns the process exit code: 0 when every command ran, non-zero with a message on stderr otherwise.
int runHeadless(const Options& options);

}  // namespace qv
