// The bus panel: the needles every bus keeps moving, the selected bus's instruments, figures and status
// messages across the bottom of the screen, and the view that follows the selected bus.
#pragma once

#include <array>
#include <string>

#include "platform/draw.h"
#include "platform/geometry.h"
#include "world/fuel_kinds.h"

namespace qv {

class Bus;
class Game;
struct View;

// The needles at rest: speed, fuel, passengers.
inline constexpr double kSpeedNeedleRest = 128;

// One frame of the three needles. Every bus moves its own in every screen frame, selected or not, so a panel
// that opens shows needles already settled.
void moveNeedles(Bus& bus);

// The fuel-use figure turns orange from the first threshold of the bus's fuel kind and red from the second.
struct FuelFigureThresholds {
    FuelKind kind;
    double warning;
    double alarm;
};
inline constexpr std::array<FuelFigureThresholds, 5> kFuelFigureThresholds{{
    {FuelKind::Gasoline, 7, 8},
    {FuelKind::Diesel, 4, 5},
    {FuelKind::Biofuel, 2.6, 3},
    {FuelKind::Eco, 2.2, 2.4},
    {FuelKind::Hydro, 0.8, 1},
}};
inline constexpr Colour kPanelText{229, 221, 213};
inline constexpr Colour kPanelWarning{254, 180, 65};
inline constexpr Colour kPanelAlarm{211, 78, 78};
inline constexpr Colour kDialMark{102, 102, 102};
Colour fuelFigureColour(FuelKind kind, double figure);

// A figure as the panel writes it: two decimals when it has a fraction, none when it is whole.
std::string panelFigure(double value);
// A level as the panel's labels write it: the whole part, never below 0.
std::string wholeFigure(double value);

// The bus's screen draw: moves its needles, names its model and, while it is selected and not parked, draws
// its panel.
void drawBusPanel(Game& game, Bus& bus, DrawList& out);

// Centres the view on the picture of a bus standing on that grid-space road point.
void centreViewOnBusAt(View& view, Point road);

// The last step of a bus's update: while it is the selected bus and the route editor is closed, the view is
// centred on it.
void followWithView(Game& game, const Bus& bus);

}  // namespace qv
