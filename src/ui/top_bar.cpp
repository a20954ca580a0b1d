#include "ui/top_bar.h"

#include <string>
#include <utility>

#include "art/catalog.h"
#include "art/sounds.h"
#include "buses/bus.h"
#include "buses/bus_panel.h"
#include "stations/station_panel.h"
#include "ui/finance_panel.h"
#include "world/company_limits.h"
#include "world/game.h"
#include "ui/refusal_banner.h"
#include "ui/tooltips.h"
#include "world/money_text.h"

namespace qv {

namespace {

constexpr Point kBarAt{512, 36};
constexpr Point kNightShadeAt{517, 38};
constexpr double kNightShade = 0.7;  // deeper than other panels': the bar's figures sit on lit glass
constexpr Colour kNightButtonTint{150, 150, 160};
constexpr std::array<HitArea, 2> kControls{kTopBarArea, kFinanceButton};

void figure(DrawList& out, std::string words, Point at, Colour colour) {
    out.text(Layer::Screen, {.text = std::move(words),
                             .x = at.x,
                             .y = at.y,
                             .font = kTopBarFont,
                             .colour = colour,
                             .halign = HAlign::Centre});
}

std::string againstLimit(int n, int limit) { return std::to_string(n) + "/" + std::to_string(limit); }

void drawFuelStock(const Globals& g, DrawList& out, const FuelStockPlace& place) {
    const double stock = g.*fuelKind(place.kind).stock;
    if (stock > 0) figure(out, panelFigure(stock), place.at, kPanelText);
    else if (stock == 0) figure(out, "0", place.at, kEmptyStockText);
    else if (place.kind != FuelKind::Gasoline)  // gasoline is never locked
        out.image(Layer::Screen, {.sprite = art::spr_top_lock_01, .x = place.at.x, .y = place.at.y});
}

void drawBar(Game& game, DrawList& out) {
    const Globals& g = game.g;
    const std::size_t bar = out.mark();
    out.image(Layer::Screen, {.sprite = art::spr_top_menu, .x = kBarAt.x, .y = kBarAt.y});
    figure(out, moneyText(g.money), kTopBarMoneyAt, kPanelText);
    figure(out, panelFigure(g.days), kTopBarDaysAt, kPanelText);
    // Buses waiting in the garage count too; a station is counted by its sign.
    figure(out, againstLimit(game.room.count<Bus>(), kMostBuses), kTopBarBusesAt, kPanelText);
    figure(out, againstLimit(game.room.count<StationPanel>(), kMostStations), kTopBarStationsAt, kPanelText);
    for (const FuelStockPlace& place : kTopBarFuelStocks) drawFuelStock(g, out, place);
    dimAtNight(g, out, bar, art::spr_topmenu_night, kNightShadeAt, kNightShade);
    // The control stands on the bar's end, shaded with it by night, and lit while its panel is open.
    const bool night = g.daytime == 1;
    out.image(Layer::Screen, {.sprite = art::spr_financebutton,
                              .frame = FinancePanel::isOpen(game) ? 1 : 0,
                              .x = kFinanceButton.centre.x,
                              .y = kFinanceButton.centre.y,
                              .tint = night ? kNightButtonTint : kWhite});
}

}  // namespace

void TopBar::onCreate(Game& game) { stamp_ = game.gestures.open(); }

void TopBar::onKeyPress(Game& game, int code) {
    if (code == kFinanceKey) FinancePanel::toggle(game);
}

void TopBar::drawScreen(Game& game, DrawList& out) {
    if (out.recording()) {
        drawBar(game, out);
        drawRefusalLine(game, out);
        drawTooltip(game, out);
    }
    // A release anywhere on the bar, over the fuel figures too, brings back the view a new game opens with.
    if (releasedIn(game.input, kTopBarArea) && game.gestures.owns(game, *this)) {
        game.playSound(art::sd_click);
        game.view.x = kHomeView.x;
        game.view.y = kHomeView.y;
    }
    if (releasedIn(game.input, kFinanceButton) && game.gestures.owns(game, *this)) FinancePanel::toggle(game);
    game.gestures.show(game, *this, stamp_, kControls);
    game.gestures.cover(game, imageArea(game.sprites(), art::spr_top_menu, kBarAt));
    warnings_.update(game, *this, stamp_, out);
}

}  // namespace qv
