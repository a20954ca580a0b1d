// Where the bus panel keeps its parts, in screen units: shared by the painter, which sets the gauges, windows
// and controls there, the panel, which writes the bus's figures and labels in them, and the bus selector, whose
// hit circles are the painted controls.
#pragma once

#include <array>

#include "platform/geometry.h"

namespace qv::art::bus_panel {

// The panel image is drawn at kPanelAt; its origin lies 116 below its top edge.
inline constexpr Point kPanelAt{512, 660};
inline constexpr double kPanelTop = 544;

// The gauges: the speedometer in the middle, passengers on the left, fuel on the right; their needles turn
// about these points.
inline constexpr Point kSpeedPivot{512, 665};
inline constexpr Point kPassengerPivot{347, 655};
inline constexpr Point kFuelPivot{673, 655};
inline constexpr double kSmallGaugeRadius = 60;

// The controls: circles of radius 40, the ones the pointer hits.
inline constexpr double kControlRadius = 40;
inline constexpr Point kClose{950, 670};
inline constexpr Point kRouteEditor{132, 730};
inline constexpr Point kReturn{213, 723};
inline constexpr Point kServicePark{810, 723};
inline constexpr Point kServiceContinue{891, 730};

// The three lamps (condition, service due, empty tank) in their plate.
inline constexpr double kLampY = 751;
inline constexpr std::array<double, 3> kLampX{630, 670, 710};
inline constexpr Point kFuelIconAt{711, 699};

// The bus's figures and the model's dial marks.
inline constexpr Point kFaresAt{355, 741};
inline constexpr Point kModelNameAt{510, 744};
inline constexpr Point kHalfMarkAt{347, 630};
inline constexpr Point kFullMarkAt{384, 640};
inline constexpr Point kPassengersAt{360, 690};
inline constexpr Point kFuelUseAt{658, 690};
inline constexpr Point kStatusAt{512, 753};

// The short labels: the passengers' and the fuel use's inside their gauge faces just above their windows, the
// fuel left at the top of the fuel gauge's face, the condition over the lamps, the fares under their figure.
inline constexpr Point kPassengersLabelAt{347, 669};
inline constexpr Point kFuelLeftAt{673, 626};
inline constexpr Point kFuelUseLabelAt{658, 669};
inline constexpr Point kConditionAt{670, 726};
inline constexpr Point kFaresLabelAt{354, 759};

// The windows and plates the figures stand in: left, top, width, height.
struct Plate {
    double left, top, width, height;
};
inline constexpr Plate kPassengerWindow{kPassengerPivot.x - 32, kPassengerPivot.y + 23, 76, 24};
inline constexpr Plate kFuelUseWindow{kFuelPivot.x - 50, kFuelPivot.y + 23, 72, 24};
inline constexpr Plate kFaresPlate{296, 729, 116, 37};
inline constexpr Plate kModelPlate{414, 731, 196, 30};
inline constexpr Plate kLampPlate{612, 736, 116, 30};

}  // namespace qv::art::bus_panel
