// The six round side buttons of the screen layer and the help card under them, in screen-layer units.
#pragma once

#include <array>

#include "world/controls.h"

namespace qv {

// Build tools at the right edge, demolish, repair and settings at the left.
inline constexpr Circle kRoadButton{{978, 120}, 50};
inline constexpr Circle kStationButton{{978, 210}, 50};
inline constexpr Circle kTrafficLightButton{{978, 300}, 50};
inline constexpr Circle kDemolishButton{{46, 120}, 50};
inline constexpr Circle kRepairButton{{46, 210}, 50};
inline constexpr Circle kSettingsButton{{46, 300}, 50};
inline constexpr std::array<HitArea, 6> kSideButtons{kRoadButton,     kStationButton, kTrafficLightButton,
                                                     kDemolishButton, kRepairButton,  kSettingsButton};

// The card that explains the active tool, where the tutorial's pages and the new-game question show too.
inline constexpr ScreenRect kHelpCard{277, 71, 722, 195};
inline constexpr std::array<HitArea, 1> kHelpCardArea{kHelpCard};

}  // namespace qv
