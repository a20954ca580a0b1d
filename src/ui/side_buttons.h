// The six round side buttons of the screen layer, and the circle test every round control uses.
#pragma once

#include <cmath>

#include "platform/geometry.h"

namespace qv {

// A round control in screen-layer units; a point on the rim counts as inside.
struct ScreenCircle {
    Point centre;
    double radius;

    bool contains(Point p) const { return std::hypot(p.x - centre.x, p.y - centre.y) <= radius; }
};

// Build tools at the right edge, demolish, repair and settings at the left.
inline constexpr ScreenCircle kRoadButton{{978, 120}, 50};
inline constexpr ScreenCircle kStationButton{{978, 210}, 50};
inline constexpr ScreenCircle kTrafficLightButton{{978, 300}, 50};
inline constexpr ScreenCircle kDemolishButton{{46, 120}, 50};
inline constexpr ScreenCircle kRepairButton{{46, 210}, 50};
inline constexpr ScreenCircle kSettingsButton{{46, 300}, 50};

}  // namespace qv
