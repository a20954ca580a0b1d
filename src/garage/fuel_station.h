// The FuelStation: the company's shop for fuel, standing on the fuel station's block. A right release over its
// building or a left press on the top bar's fuel figures opens its panel, which unlocks each locked fuel kind
// once and sells refills in batches.
#pragma once

#include <array>

#include "platform/room.h"
#include "world/controls.h"
#include "world/fuel_kinds.h"

namespace qv {

// A fuel kind's buy button: the rectangle the press must hit, in screen units.
struct FuelButton {
    FuelKind kind;
    ScreenRect area;
};
inline constexpr std::array<FuelButton, 5> kFuelButtons{{
    {FuelKind::Gasoline, {103, 697, 238, 768}},
    {FuelKind::Diesel, {271, 697, 410, 768}},
    {FuelKind::Biofuel, {440, 697, 581, 768}},
    {FuelKind::Eco, {611, 697, 750, 768}},
    {FuelKind::Hydro, {782, 697, 919, 768}},
}};
inline constexpr Circle kFuelCloseControl{{953, 530}, 40};
inline constexpr std::array<HitArea, 6> kFuelPanelControls{
    kFuelButtons[0].area, kFuelButtons[1].area, kFuelButtons[2].area, kFuelButtons[3].area,
    kFuelButtons[4].area, kFuelCloseControl};
// The top bar's fuel figures: a left press there opens the panel too.
inline constexpr ScreenRect kFuelFiguresArea{612, 0, 950, 57};

class FuelStation : public Closable {
public:
    enum Timer : int { EndClose = 0 };  // 30 steps after a close: the latches open again

    // Where the panel's parts stand while it is closed and where they come to rest when open.
    static constexpr double kClosedBackdrop = 900, kClosedButtons = 1000, kClosedClose = 990;
    static constexpr double kOpeningBackdrop = 1100;
    static constexpr double kOpenBackdrop = 640, kOpenButtons = 730, kOpenClose = 530;

    const char* className() const override { return "FuelStation"; }
    // Stands at the middle of its block, where its invisible image covers the shop and the canopy.
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    // The right release over the building and the press on the top bar's fuel figures.
    void onPointer(Game& game) override;
    void onStep(Game& game) override;  // the slides
    // The buttons act on the press, then the panel is drawn.
    void drawScreen(Game& game, DrawList& out) override;
    bool closeOnEscape(Game& game, long stamp) override;  // as its close control does
    void fields(FieldVisitor& v) override;

    // Whether a world point lies on the station's image, the area a right release must hit.
    bool covers(const Game& game, Point world) const;
    bool panelShown(const Game& game) const;

    double clicked = 0;  // 0 closed, 1 open, 2 closing
    double menu = 0;     // 0 closed, 1 open (sliding in too), 2 closing
    double posy0 = kClosedBackdrop;  // screen y of the backdrop, the row of buttons and the close control
    double posy1 = kClosedButtons;
    double posy2 = kClosedClose;

private:
    bool mayOpen(const Game& game) const;
    void open(Game& game);
    void close(Game& game);
    // The close control answers while the panel is open and the shared latch is the station's.
    bool closeControlLive(const Game& game) const;
    void pressControls(Game& game);
    void draw(const Game& game, DrawList& out) const;

    long panelStamp_ = 0;  // when the panel opened, for the panels' gesture rule
};

}  // namespace qv
