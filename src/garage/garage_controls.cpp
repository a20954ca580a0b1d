// The garage panel's controls: the stands, the close control, the management of a stand's bus and the shop.
// Each acts on the left release inside its area in the state that release finds.
#include <optional>

#include "art/sounds.h"
#include "buses/bus.h"
#include "buses/bus_upkeep.h"
#include "buses/route_marker.h"
#include "garage/garage.h"
#include "garage/garage_actions.h"
#include "garage/stand_bus.h"
#include "world/game.h"
#include "world/refusal_line.h"

namespace qv {

using namespace garage;

namespace {
constexpr double kSlideToManaging = 30;
constexpr double kBackToStands = 10;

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
    if (closeControlLive(game) && Circle{state->close, kCloseRadius}.contains(p)) {
        closeByControl(game);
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

bool Garage::closeControlLive(const Game& game) const {
    return clicked == 1 && game.g.clicked == 1 && controlsOf(menu).has_value();
}

void Garage::closeByControl(Game& game) { startClosing(game, menu == Shop ? ClosingShop : Closing); }

bool Garage::closeOnEscape(Game& game, long) {
    if (!closeControlLive(game)) return false;
    closeByControl(game);
    return true;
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
        latch(game, 2);
        menu = Closing;
        clearSelection();
        setTimer(EndClose, kCloseDelay);
        return;
    }
    latch(game, 1);
    selectOnly(stand);
    if (garageStandFlag(game.g, stand) == kStandFree) menu = Shop;
}

void Garage::actOnBus(Game& game) {
    const int stand = selectedStand();
    if (!busInStand(game, stand)) return;
    const Point p = game.input.gui(0);
    if (kAddPathArea.contains(p)) {
        tellRefusal(game, editRoute(game, stand));
    } else if (kDeletePathArea.contains(p)) {
        tellRefusal(game, deleteRoute(game, stand));
    } else if (kEngineStartArea.contains(p)) {
        if (!tellRefusal(game, startBus(game, stand))) return;
        game.playSound(art::sd_bus);
        afterBusLeft();
    } else if (kSellArea.contains(p)) {
        if (tellRefusal(game, sellBus(game, stand))) afterBusLeft();
    }
}

void Garage::afterBusLeft() {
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
        latch(game, 2);
        menu = ClosingShop;
        for (int k = 1; k <= kStands; ++k)
            if (garageStandFlag(game.g, k) == kStandFree) select[static_cast<std::size_t>(k - 1)] = 0;
        setTimer(EndClose, kCloseDelay);
    } else if (garageStandFlag(game.g, stand) != kStandFree) {
        clearChoice();
        latch(game, 1);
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

// With too little money or a full fleet nothing happens but the line that says so; the full fleet's message
// also shows in the shop.
void Garage::buy(Game& game, int stand, int model) {
    if (!tellRefusal(game, buyBus(game, stand, model))) return;
    clearChoice();
    latch(game, 1);
    menu = ShopToManaging;
    count = kShopDelayTicks;
    setTimer(ToManaging, kSlideToManaging);
}

}  // namespace qv
