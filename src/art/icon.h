// The game's icon, as a desktop's menu and launcher show it: a bus on a stretch of road, on a rounded badge.
#pragma once

#include "art/painter.h"

namespace qv::art {

// The icon at size x size pixels (a square from 16 up), painted in the game's own style; an empty bitmap (with
// the reason on stderr) for a size out of range.
Bitmap paintIcon(int size);

}  // namespace qv::art
