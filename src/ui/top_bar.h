// The TopBar: the company's figures across the top of the screen (money, days, buses and stations against
// their limit of 30, the five fuel stocks), shaded by night; a release on it brings the view back home. Beside
// it, at its right end, the control of the finance panel, which the F key works too. It also carries the
// warnings list at the right edge of the screen, which stands there with it from the start, and the line that says
// why the last action was refused (ui/refusal_banner.h) and the tooltip of the control the mouse rests on
// (ui/tooltips.h).
#pragma once

#include <array>

#include "platform/draw.h"
#include "platform/geometry.h"
#include "platform/room.h"
#include "ui/warning_list.h"
#include "world/controls.h"
#include "world/fuel_kinds.h"

namespace qv {

// The bar's figures: the text of each is centred on its point, which is the top of the text.
inline constexpr Point kTopBarMoneyAt{200, 23};
inline constexpr Point kTopBarDaysAt{360, 23};
inline constexpr Point kTopBarBusesAt{450, 23};
inline constexpr Point kTopBarStationsAt{545, 23};
struct FuelStockPlace {
    FuelKind kind;
    Point at;
};
// Gasoline is never locked; the others show a lock in place of their figure until they are bought.
inline constexpr std::array<FuelStockPlace, 5> kTopBarFuelStocks{{
    {FuelKind::Gasoline, {646, 23}},
    {FuelKind::Diesel, {712, 23}},
    {FuelKind::Biofuel, {780, 23}},
    {FuelKind::Eco, {848, 23}},
    {FuelKind::Hydro, {913, 23}},
}};
inline constexpr int kTopBarFont = 4;
inline constexpr Colour kEmptyStockText{195, 25, 25};
// Where a left release brings the view back to the start of the map.
inline constexpr ScreenRect kTopBarArea{62, 10, 969, 60};

class TopBar final : public Instance {
public:
    const char* className() const override { return "TopBar"; }
    void onCreate(Game& game) override;
    void onKeyPress(Game& game, int code) override;  // F opens and closes the finance panel
    // Drawn and tested after the world tools have seen this step's release.
    void drawScreen(Game& game, DrawList& out) override;

    const WarningList& warnings() const { return warnings_; }

private:
    WarningList warnings_;
    long stamp_ = 0;  // the bar stands open from the room's start, under every panel opened later
};

}  // namespace qv
