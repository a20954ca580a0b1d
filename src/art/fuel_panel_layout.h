// Where the fuel station's panel keeps its parts, in screen units with the panel at rest: shared by the
// painter, which leaves dark windows there, and the panel, which writes each kind's stock and price in them.
#pragma once

#include <array>

namespace qv::art::fuel_panel {

// The backdrop is drawn at (512, posy0), at rest 640; its image starts 160 above that point.
inline constexpr double kBackdropRestY = 640;
inline constexpr double kBackdropOriginY = 160;

// The five buttons are drawn at (kButtonX[k], posy1), at rest 730, in the order of the fuel kinds; the image
// reaches kButtonOriginX to the left of that point and kButtonOriginY above it.
inline constexpr double kButtonRestY = 730;
inline constexpr std::array<double, 5> kButtonX{168, 338, 512, 679, 850};
inline constexpr double kButtonWidth = 136;
inline constexpr double kButtonHeight = 72;
inline constexpr double kButtonOriginX = 66;
inline constexpr double kButtonOriginY = 35;

// Each column is centred on its button's image; the backdrop's card above the button holds the stock window.
inline constexpr double kColumnShift = kButtonWidth / 2 - kButtonOriginX;
inline constexpr double kStockY = 648;         // the stock window's centre, with the backdrop at rest
inline constexpr double kPriceBelow = 19;      // the price window's centre below the button's drawing point
inline constexpr double kWindowWidth = 120;

}  // namespace qv::art::fuel_panel
