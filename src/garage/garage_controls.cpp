// The garage panel's controls: the stands, the close control, the management of a stand's bus and the shop.
// Each acts on the left release inside its area in the state that release finds.
#include <optional>

#include "art/sounds.h"
#include "buses/bus.h"
#include "buses/bus_upkeep.h"
#include "buses/route_marker.h"
#include "garage/garage.h"
#include "garage/stand_bus.h"
#include "world/game.h"

namespace qv {

using namespace garage;

namespace {
constexpr double kSlideToManaging = 30;
constexpr double kBackToStands = 10;
constexpr double kFleetLimit = 30;

struct StateControls {
    Point close;
    double standsTop;
};
std::optional<StateControls> controlsOf(double menu) {
    switch (static_cast<int>(menu)) {
        case Stands: return StateControls{kCloseInRow, kStandsTopInRow};
        case Managing: return StateControls{kCloseManaging, kStandsTopManaging};
        case Shop: return StateControls{kCloseShop, kStandsTopShop};
        default: return std::nullopt;
    }
}

int standUnder(Point p, double top) {
    for (int k = 1; k <= kStands; ++k)
        if (standArea(k, top).contains(p)) return k;
    return 0;
}
}  // namespace

void Garage::act(Game& game) {
    const std::optional<StateControls> state = controlsOf(menu);
    if (!state) return;
    const Point p = game.input.gui(0);
    if (game.g.clicked == 1 && Circle{state->close, kCloseRadius}.contains(p)) {
        startClosing(game, menu == Shop ? ClosingShop : Closing);
        return;
    }
    const int stand = standUnder(p, state->standsTop);
    switch (static_cast<int>(menu)) {
        case Stands:
            if (stand != 0) actInRow(game, stand);
            break;
        case Managing:
            if (stand != 0) actManaging(game, stand);
            else if (buttontimer == 0) actOnBus(game);
            break;
        case Shop:
            if (stand != 0) actInShop(game, stand);
            else chooseInShop(game);
            break;
        default: break;
    }
}

// The stand areas of the row overlap the management controls, so those wait 30 steps after every such click.
void Garage::actInRow(Game& game, int stand) {
    buttontimer = 1;
    setTimer(StandControls, kStandControlsDelay);
    if (select[static_cast<std::size_t>(stand - 1)] == 0) {
        selectOnly(stand);
        menu = Shop;
    }
    if (garageStandFlag(game.g, stand) != kStandFree) menu = Managing;
}

void Garage::actManaging(Game& game, int stand) {
    if (stand == selectedStand()) {
        game.g.clicked = 2;
        clicked = 2;
        menu = Closing;
        clearSelection();
        setTimer(EndClose, kCloseDelay);
        return;
    }
    game.g.clicked = 1;
    clicked = 1;
    selectOnly(stand);
    if (garageStandFlag(game.g, stand) == kStandFree) menu = Shop;
}

void Garage::actOnBus(Game& game) {
    const int stand = selectedStand();
    Bus* bus = busInStand(game, stand);
    if (!bus) return;
    const Point p = game.input.gui(0);
    if (kAddPathArea.contains(p)) {
        toggleRouteEditorFor(game, *bus);
    } else if (kDeletePathArea.contains(p) && hasFirstStop(*bus)) {
        clearRoute(game, *bus);
    } else if (kEngineStartArea.contains(p) && hasFirstStop(*bus)) {
        sendOutFromGarage(game, *bus);
        game.playSound(art::sd_bus);
        afterBusLeft(game, stand);
    } else if (kSellArea.contains(p)) {
        const double price = value[static_cast<std::size_t>(stand - 1)];
        if (price >= 0) game.ledger.book(game.g, MoneyCategory::BusesSold, price);
        // The editor must not keep writing picks for a bus that is gone.
        if (bus->editable == 1) closeRouteEditor(game);
        game.room.remove(*bus);
        afterBusLeft(game, stand);
    }
}

void Garage::afterBusLeft(Game& game, int stand) {
    garageStandFlag(game.g, stand) = kStandFree;
    clearChoice();
    clearSelection();
    menu = ManagingToStands;
    setTimer(ToStands, kBackToStands);
}

void Garage::actInShop(Game& game, int stand) {
    const int chosen = chosenModel();
    if (stand == selectedStand()) {
        if (chosen != 0) return buy(game, stand, chosen);
        clearChoice();
        game.g.clicked = 2;
        clicked = 2;
        menu = ClosingShop;
        for (int k = 1; k <= kStands; ++k)
            if (garageStandFlag(game.g, k) == kStandFree) select[static_cast<std::size_t>(k - 1)] = 0;
        setTimer(EndClose, kCloseDelay);
    } else if (garageStandFlag(game.g, stand) != kStandFree) {
        clearChoice();
        game.g.clicked = 1;
        clicked = 1;
        menu = ShopToManaging;
        selectOnly(stand);
        setTimer(ToManaging, kSlideToManaging);
    } else {
        selectOnly(stand);
        clearChoice();
    }
}

// An entry answers only once two shop ticks have passed since the shop opened, and only for a model on offer.
void Garage::chooseInShop(Game& game) {
    if (count != 0) return;
    const Point p = game.input.gui(0);
    for (int m = 1; m <= kModels; ++m) {
        if (!shopEntryArea(m).contains(p) || !offered(game, m)) continue;
        const bool wasChosen = choiceFlag(*this, m) == 1;
        clearChoice();
        if (!wasChosen) choiceFlag(*this, m) = 1;
    }
}

// With too little money or a full fleet nothing happens; the full fleet's message shows in the shop.
void Garage::buy(Game& game, int stand, int model) {
    const BusModel& m = *busModel(model);
    Globals& g = game.g;
    if (maxvehicles >= kFleetLimit || g.money < m.price) return;
    game.ledger.book(g, MoneyCategory::BusesBought, -m.price);
    clearChoice();
    g.clicked = 1;
    clicked = 1;
    menu = ShopToManaging;
    count = kShopDelayTicks;
    garageStandFlag(g, stand) = kStandTaken;
    const Point at = standPoint(stand);
    Bus& bus = game.room.create<Bus>(game, at.x, at.y);
    bus.type = model;
    bus.selected = 0;
    g.selected = 0;
    setTimer(ToManaging, kSlideToManaging);
}

}  // namespace qv
