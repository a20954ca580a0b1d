#include "garage/fuel_station.h"

#include <cstdio>
#include <string>

#include "art/catalog.h"
#include "art/fuel_panel_layout.h"
#include "art/sounds.h"
#include "buses/bus_panel.h"
#include "garage/fuel_actions.h"
#include "platform/fields.h"
#include "stations/station_panel.h"
#include "world/coords.h"
#include "world/game.h"
#include "world/money_text.h"
#include "world/refusal_line.h"
#include "world/screen_text.h"
#include "world/town_templates.h"

namespace qv {

namespace {

namespace layout = art::fuel_panel;

constexpr double kCloseDelay = 30;  // the latches stay shut until the panel has slid away
constexpr double kSlideIn = 10, kButtonsSlideIn = 6, kSlideOut = 10;
constexpr double kBackdropX = 512;
// The panel's body in its image, within the image's soft shadow.
constexpr ScreenRect kPanelShape{78, 18, 1002, 310};
// The panel lies over the bus panel, which stays open under it while a bus is selected.
constexpr double kPanelDepth = -1;

constexpr int kLockFrame = 5;  // spr_buybutton_01's frame laid over the button of a locked kind
constexpr int kStockFont = 5;
constexpr int kLockedFont = 2;
constexpr int kPriceFont = 3;
constexpr Colour kEmptyStock{236, 92, 78};
constexpr Colour kLockedText{150, 154, 164};
constexpr Colour kAffordable{242, 194, 50};
constexpr Colour kTooDear{211, 78, 78};

bool showsLock(const Globals& g, FuelKind kind) { return fuelLockable(kind) && fuelLocked(g, kind); }

// The slides run one way only: a panel that closes while still sliding in goes back down from where it is.
double slideUpTo(double value, double rest, double speed) {
    return value > rest ? slideToward(value, rest, speed) : value;
}
double slideDownTo(double value, double rest, double speed) {
    return value < rest ? slideToward(value, rest, speed) : value;
}

std::string wholeNumber(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

void image(DrawList& out, SpriteId sprite, int frame, Point at, double alpha = 1) {
    out.image(Layer::Screen,
              {.sprite = sprite, .frame = frame, .x = at.x, .y = at.y, .depth = kPanelDepth, .alpha = alpha});
}

double columnX(FuelKind kind) { return layout::kButtonX[static_cast<std::size_t>(kind)]; }
int buttonFrame(FuelKind kind) { return static_cast<int>(kind); }

// The stock in the card above the button: the number of refills, red when none is left, or the word locked.
void drawStock(const Globals& g, FuelKind kind, double backdropY, DrawList& out) {
    const Point at{columnX(kind) + layout::kColumnShift, layout::kStockY + backdropY - layout::kBackdropRestY};
    const double stock = g.*fuelKind(kind).stock;
    const ScreenTextLook onPanel{.depth = kPanelDepth};
    if (showsLock(g, kind)) centredScreenText(out, "LOCKED", at, kLockedFont, kLockedText, onPanel);
    else centredScreenText(out, wholeNumber(stock), at, kStockFont, stock == 0 ? kEmptyStock : kPanelText, onPanel);
}

// The price on the button: the unlock's or the batch's, red while the money does not cover it.
void drawPrice(const Globals& g, FuelKind kind, double buttonsY, DrawList& out) {
    const FuelOffer offer = fuelOffer(g, kind);
    const Point at{columnX(kind) + layout::kColumnShift, buttonsY + layout::kPriceBelow};
    centredScreenText(out, moneyText(offer.price), at, kPriceFont, affords(g, offer.price) ? kAffordable : kTooDear,
                      {.depth = kPanelDepth});
}

}  // namespace

void FuelStation::onCreate(Game&) {
    sprite = art::spr_fuel_station;
    const CellBlock& block = kReservedBlocks[0];
    const double midCol = (block.firstCol + block.lastCol + 1) / 2.0;
    const double midRow = (block.firstRow + block.lastRow + 1) / 2.0;
    const Point at = gridToWorld({kCellH * midCol, kCellH * midRow});
    x = at.x;
    y = at.y;
}

bool FuelStation::covers(const Game& game, Point world) const {
    const SpriteMeta& m = game.sprites()[static_cast<std::size_t>(sprite)];
    const Box area{x - m.originX, y - m.originY, x - m.originX + m.width, y - m.originY + m.height};
    return area.contains(world);
}

bool FuelStation::mayOpen(const Game& game) const {
    return clicked == 0 && game.g.clicked == 0 && noMapToolOn(game.g);
}

bool FuelStation::panelShown(const Game& game) const {
    return game.g.clicked != 0 && clicked != 0 && (menu == 1 || menu == 2);
}

void FuelStation::open(Game& game) {
    game.playSound(art::sd_menu);
    game.g.clicked = 1;
    clicked = 1;
    menu = 1;
    posy0 = kOpeningBackdrop;
    panelStamp_ = game.gestures.open();
}

void FuelStation::close(Game& game) {
    game.playSound(art::sd_menu);
    game.g.clicked = 2;
    clicked = 2;
    menu = 2;
    setTimer(EndClose, kCloseDelay);
}

void FuelStation::onTimer(Game& game, int timer) {
    if (timer != EndClose) return;
    game.g.clicked = 0;
    clicked = 0;
    menu = 0;
    posy0 = kClosedBackdrop;
    posy1 = kClosedButtons;
    posy2 = kClosedClose;
}

void FuelStation::onPointer(Game& game) {
    const Input& in = game.input;
    if (releasedOnMap(game, Button::Right) && covers(game, in.world(0, game.view))) {
        if (mayOpen(game) && !stationSignAt(game, in.world(0, game.view))) open(game);
        else if (clicked == 1) close(game);
    }
    if (in.pressed(0, Button::Left) && kFuelFiguresArea.contains(in.gui(0)) && mayOpen(game)) open(game);
}

void FuelStation::onStep(Game&) {
    if (menu == 1) {
        posy0 = slideUpTo(posy0, kOpenBackdrop, kSlideIn);
        posy1 = slideUpTo(posy1, kOpenButtons, kButtonsSlideIn);
        posy2 = slideUpTo(posy2, kOpenClose, kSlideIn);
    } else if (menu == 2) {
        posy0 = slideDownTo(posy0, kClosedBackdrop, kSlideOut);
        posy1 = slideDownTo(posy1, kClosedButtons, kSlideOut);
        posy2 = slideDownTo(posy2, kClosedClose, kSlideOut);
    }
}

void FuelStation::drawScreen(Game& game, DrawList& out) {
    // Only an open panel has live controls: one that slides away takes no gesture from the panels under it.
    if (menu == 1 && game.input.pressed(0, Button::Left) && game.gestures.owns(game, *this)) pressControls(game);
    if (!panelShown(game)) return;
    if (menu == 1) game.gestures.show(game, *this, panelStamp_, kFuelPanelControls);
    game.gestures.cover(game, imagePart(game.sprites(), art::spr_gas_station_menu_01, {kBackdropX, posy0}, kPanelShape));
    draw(game, out);
}

void FuelStation::pressControls(Game& game) {
    const Point p = game.input.gui(0);
    for (const FuelButton& b : kFuelButtons)
        if (b.area.contains(p) && tellRefusal(game, buyFuel(game, b.kind))) game.playSound(art::sd_click);
    if (closeControlLive(game) && kFuelCloseControl.contains(p)) close(game);
}

bool FuelStation::closeControlLive(const Game& game) const { return menu == 1 && clicked == 1 && game.g.clicked == 1; }

bool FuelStation::closeOnEscape(Game& game, long) {
    if (!closeControlLive(game)) return false;
    close(game);
    return true;
}

void FuelStation::draw(const Game& game, DrawList& out) const {
    if (!out.recording()) return;
    const Globals& g = game.g;
    const std::size_t panel = out.mark();
    image(out, art::spr_gas_station_menu_01, 0, {kBackdropX, posy0});
    for (const FuelButton& b : kFuelButtons) drawStock(g, b.kind, posy0, out);
    dimAtNight(g, out, panel, art::spr_gas_station_menu_night, {kBackdropX, posy0}, kNightDim, kPanelDepth);
    for (const FuelButton& b : kFuelButtons) {
        const Point at{columnX(b.kind), posy1};
        const std::size_t button = out.mark();
        image(out, art::spr_buybutton_01, buttonFrame(b.kind), at);
        if (showsLock(g, b.kind)) image(out, art::spr_buybutton_01, kLockFrame, at);
        drawPrice(g, b.kind, posy1, out);
        dimAtNight(g, out, button, art::spr_buybutton_night, at, kNightDim, kPanelDepth);
    }
    // Like the bus panel's, the close control has a night frame of its own and is not dimmed.
    image(out, art::spr_close, g.daytime == 1 ? 1 : 0, {kFuelCloseControl.centre.x, posy2});
}

void FuelStation::fields(FieldVisitor& v) {
    v.number({"clicked"}, clicked);
    v.number({"menu"}, menu);
    v.number({"posy0"}, posy0);
    v.number({"posy1"}, posy1);
    v.number({"posy2"}, posy2);
}

}  // namespace qv
