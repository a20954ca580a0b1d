// The garage panel on the screen: the board with its close control, the row of stands with their buses, the
// management controls of the selected stand's bus and the shop's entries.
#include <string>

#include "art/catalog.h"
#include "buses/bus.h"
#include "buses/route_marker.h"
#include "garage/garage.h"
#include "garage/garage_actions.h"
#include "garage/stand_bus.h"
#include "world/company_limits.h"
#include "world/game.h"
#include "world/money_text.h"
#include "world/screen_text.h"

namespace qv {

using namespace garage;

namespace {
constexpr Colour kLabelInk{170, 145, 118};  // 4.5:1 and more on the board, by day and by night
constexpr Colour kNameInk{38, 42, 56};
constexpr Colour kPriceInk{34, 112, 62};
constexpr int kStandLabelFont = 7;
constexpr int kPriceFont = 2;
constexpr int kModelNameFont = 4;
constexpr int kEntryNameFont = 4;
constexpr int kEntryPriceFont = 5;
constexpr double kLabelTextScale = 0.55;  // font7 shrunk to fit the stand's width
// Within a shop entry: the bus picture on the left, the name and the price beside it, the fuel badge by the name.
constexpr Point kEntryNameOffset{62, -15};
constexpr Point kEntryPriceOffset{62, 16};
constexpr Point kEntryFuelOffset{180, 16};
constexpr Point kModelNameOffset{50, 14};

void image(DrawList& out, SpriteId sprite, int frame, Point at, double alpha = 1) {
    out.image(Layer::Screen, {.sprite = sprite, .frame = frame, .x = at.x, .y = at.y, .alpha = alpha});
}

Point offsetBy(Point p, Point d) { return {p.x + d.x, p.y + d.y}; }

// In the other states a stand is drawn unlit even if its select entry is still 1.
bool showsSelection(double menu) {
    return menu == Managing || menu == Shop || menu == ShopToManaging || menu == ManagingToStands;
}
}  // namespace

// Input is handled before drawing, because act may change the menu: a release that moves Stands to
// Shop registers the shop's controls and draws the shop in the same call. The states that only
// slide or close register no controls here.
void Garage::drawScreen(Game& game, DrawList& out) {
    if (clicked == 1 && game.input.released(0, Button::Left) && game.gestures.owns(game, *this)) act(game);
    if (clicked == 1) {
        if (menu == Stands) game.gestures.show(game, *this, panelStamp_, kRowControls);
        if (menu == Managing) game.gestures.show(game, *this, panelStamp_, kManagingControls);
        if (menu == Shop) game.gestures.show(game, *this, panelStamp_, kShopControls);
    }
    // Closing and the sliding states lie between these bounds too, so the panel stays visible
    // while it moves; only Closed, at 0, falls below them.
    if (game.g.clicked == 0 || clicked == 0 || menu < Stands || menu > ManagingToStands) return;
    game.gestures.cover(game, imageArea(game.sprites(), art::spr_service_menu03, {kPanelX, posy0}));
    // Only the drawing depends on recording; the click, the gesture areas and the cover above are
    // dealt with either way.
    if (out.recording()) draw(game, out);
}

void Garage::draw(Game& game, DrawList& out) {
    // The mark is taken just before the board and used right after it, so the stands and controls,
    // added later, stay out of the dimming.
    const std::size_t board = out.mark();
    image(out, art::spr_service_menu03, 0, {kPanelX, posy0});
    // Only the board is dimmed: the stands, buses and controls on it keep their day look.
    dimAtNight(game.g, out, board, art::spr_service_menu03_night, {kPanelX, posy0});
    image(out, art::spr_close, game.g.daytime == 1 ? 1 : 0, {kCloseX, posclose});
    drawStands(game, out);
    if (menu == Closing || menu == Managing) drawManagement(game, out);
    if (menu == Shop || menu == ClosingShop || menu == ShopToManaging) drawShop(game, out);
    // The test for a selected stand guards the array index: stand 0 would turn into a huge
    // unsigned number.
    if (menu == Shop && chosenModel() != 0 && selectedStand() != 0)
        image(out, art::spr_buy_01, 0, {kStandX[static_cast<std::size_t>(selectedStand() - 1)], kBuyY});
    if (menu == Shop && maxvehicles >= kMostBuses) image(out, art::spr_maximumvehicles, static_cast<int>(valts), kMessageAt);
}

// Ramp, label and bus all take their height from posy1, so they slide as one row; only the x
// differs by stand. For stand 1 the ramp is at x 160 and its bus at 175.
void Garage::drawStands(Game& game, DrawList& out) {
    for (int k = 1; k <= kStands; ++k) {
        const double x = kStandX[static_cast<std::size_t>(k - 1)];
        const bool lit = showsSelection(menu) && select[static_cast<std::size_t>(k - 1)] == 1;
        image(out, art::spr_ramp_01, lit ? 1 : 0, {x, posy1});
        centredScreenText(out, "STAND " + std::to_string(k), {x, posy1 - kStandLabelRise}, kStandLabelFont, kLabelInk,
                          {.scale = kLabelTextScale});
        if (const Bus* b = busInStand(game, k))
            image(out, art::busSprite(b->model().type, false), 3, offsetBy({x, posy1}, kStandBusOffset));
    }
}

void Garage::drawManagement(Game& game, DrawList& out) {
    // While closing, the selection may already be cleared. busInStand turns down a stand number of
    // 0, so nothing of the management is drawn then.
    const Bus* b = busInStand(game, selectedStand());
    if (!b) return;
    // Deleting the route and starting the engine are refused for a bus without a first stop, so
    // these two controls take fade2 while the others keep fade.
    const double routed = hasFirstStop(*b) ? fade : fade2;
    image(out, art::spr_lifebutton_01, 0, kPlateAt, fade);
    image(out, art::spr_addpath_01, routeEditorOpen(game) ? 1 : 0, kAddPathAt, fade);
    image(out, art::spr_deletepath_01, 0, kDeletePathAt, routed);
    image(out, art::spr_enginestart_01, 0, kEngineStartAt, routed);
    image(out, art::spr_sell_01, 0, kSellAt, fade);
    const double price = salePrice(*b);
    // A negative sale price is shown as 0, in step with sellBus, which pays nothing for it.
    centredScreenText(out, price < 0 ? "0" : moneyText(price), kPriceAt, kPriceFont, kLabelInk, {.alpha = fade});
    const BusModel& m = b->model();
    // Model types count from 1 and frames from 0, so type 8 uses frame 7.
    image(out, art::spr_lifelabels_01, m.type - 1, kModelLabelAt, fade);
    centredScreenText(out, m.name, offsetBy(kModelLabelAt, kModelNameOffset), kModelNameFont, kNameInk,
                      {.alpha = fade});
}

void Garage::drawShop(Game& game, DrawList& out) {
    for (int k = 1; k <= kModels; ++k) {
        // The pointer is dereferenced unchecked, which holds as long as busModel knows every
        // number from 1 to kModels.
        const BusModel& m = *busModel(k);
        // Model 6 is second in the right column, at (720, 538); its name is then centred at (782,
        // 523), its price at (782, 554) and its fuel badge lies at (900, 554).
        const Point at = shopEntryAt(k);
        // chooseInShop asks the same question before it accepts a click, so an entry drawn with
        // fade2 is also one that does not answer.
        const double alpha = offered(game, k) ? fade : fade2;
        // The sprite is found by counting on from the first one, so the entries' sprite ids must
        // stay consecutive and in model order. The frame is the choice flag, 1 for the chosen
        // model.
        image(out, art::spr_service_01 + (k - 1), static_cast<int>(choiceFlag(*this, k)), at, alpha);
        centredScreenText(out, m.name, offsetBy(at, kEntryNameOffset), kEntryNameFont, kNameInk, {.alpha = alpha});
        centredScreenText(out, moneyText(m.price), offsetBy(at, kEntryPriceOffset), kEntryPriceFont, kPriceInk,
                          {.alpha = alpha});
        // The fuel kind's number serves as the frame, so reordering the kinds means reordering the
        // icon's frames.
        image(out, art::spr_smallfuelicon_01, static_cast<int>(m.fuel), offsetBy(at, kEntryFuelOffset), alpha);
    }
}

}  // namespace qv
