// The station panel's controls in screen units: the close control, the removal and the five upgrade buttons,
// and where the panel draws its pictures and buttons.
#pragma once

#include <array>

#include "stations/station_upgrade.h"
#include "world/controls.h"

namespace qv {

inline constexpr Circle kStationMenuClose{{953, 531}, 50};
inline constexpr ScreenRect kStationRemoveButton{109, 686, 216, 755};
inline constexpr std::array<HitArea, 2 + kStationUpgrades> kStationMenuControls{
    kStationMenuClose,
    kStationRemoveButton,
    kStationUpgradeButtons[0].button,
    kStationUpgradeButtons[1].button,
    kStationUpgradeButtons[2].button,
    kStationUpgradeButtons[3].button,
    kStationUpgradeButtons[4].button,
};

// The backdrop is centred on x 512 at the slide's backdrop y; the level pictures stand in a row at the slide's
// level y; the buttons sit over their hit rectangles.
inline constexpr double kStationMenuCentreX = 512;
inline constexpr double kFirstLevelPictureX = 160;
inline constexpr double kLevelPictureSpacing = 140;
inline constexpr double kStationButtonY = 720;
inline constexpr double kStationRemoveButtonX = 162;
inline constexpr std::array<double, kStationUpgrades> kStationUpgradeButtonX{301, 439, 577, 719, 854};

}  // namespace qv
