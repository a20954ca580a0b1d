/*
 * Runs the garage panel as a state machine on menu: a release over the building opens or closes
 * it, timers complete the delayed changes, and each step moves the slides and fades toward the
 * current state. The shared latch and the garage's own go to 1 on opening and 2 on closing, and
 * return to 0 only when EndClose fires, so the garage cannot reopen while its panel slides away.
 * The selected stand and the chosen model are held as flags, which selectedStand and chosenModel
 * search for the first one set.
 */
#include "garage/garage.h"
#include "garage/garage_actions.h"

#include <algorithm>

#include "art/sounds.h"
#include "buses/bus.h"
#include "buses/bus_upkeep.h"
#include "buses/route_marker.h"
#include "garage/building_shape.h"
#include "garage/stand_bus.h"
#include "platform/fields.h"
#include "stations/station_panel.h"
#include "world/fuel_kinds.h"
#include "world/game.h"

namespace qv {

using namespace garage;

namespace {
constexpr double kShopTickSteps = 30;
constexpr double kFirstShopTick = 10;
constexpr double kFadeStep = 0.1;
constexpr double kFullFade = 1;
constexpr double kDimFade = 0.3;

// The garage hall stands along the block's first column, its roof ridges 48 above the ground.
constexpr CellBlock kGarageBlock = kReservedBlocks[1];
constexpr StandingBox kGarageHall{kGarageBlock.firstCol + 0.3, kGarageBlock.firstCol + 0.92,
                                  kGarageBlock.firstRow + 0.1, kGarageBlock.firstRow + 2.9, 48};

// Flags new1..new8 by model: models 1..4 take the odd flags, 5..8 the even ones.
std::size_t flagIndexOf(int model) {
    // Gives the zero-based index: model 3 gives 4, which is new5, and model 6 gives 3, which is
    // new4. The model must be 1..8, as nothing checks it here.
    return static_cast<std::size_t>(model <= 4 ? 2 * model - 2 : 2 * (model - 4) - 1);
}
}  // namespace

double& choiceFlag(Garage& garage, int model) { return garage.newFlag[flagIndexOf(model)]; }
double choiceFlag(const Garage& garage, int model) { return garage.newFlag[flagIndexOf(model)]; }

void Garage::onCreate(Game& game) {
    for (int k = 1; k <= kStands; ++k) garageStandFlag(game.g, k) = kStandFree;
    setTimer(Blink, kBlinkSteps);
    setTimer(ShopDelay, kFirstShopTick);
}

void Garage::latch(Game& game, double state) {
    game.g.clicked = state;
    clicked = state;
    // State 2 still counts as open, so the record keeps the panel until EndClose sets the latch to
    // 0.
    game.openPanels.note(WorldPanel::Garage, state != 0);
}

void Garage::onTimer(Game& game, int timer) {
    switch (timer) {
        case EndClose:
            latch(game, 0);
            menu = Closed;
            count = kShopDelayTicks;
            posy0 = kClosedLayout.panel;
            posy1 = kClosedLayout.stands;
            posclose = kClosedLayout.close;
            break;
        case ToManaging:
            // Refilled here because the ticks spent in the shop have used the count up.
            menu = Managing;
            count = kShopDelayTicks;
            break;
        case ToStands: menu = Stands; break;
        case Blink: blink(*this, Blink, valts); break;
        case StandControls:
            // The timer rearms itself only while there was something to count: from 1, the first
            // firing reaches 0 and the second ends the chain.
            if (buttontimer > 0) {
                buttontimer -= 1;
                setTimer(StandControls, kStandControlsDelay);
            }
            break;
        case ShopDelay:
            // The tick runs in all states but counts only in the shop. As it is not restarted on
            // entry, a count of 2 lasts between about 30 and 60 steps.
            if (menu == Shop && count > 0) count -= 1;
            setTimer(ShopDelay, kShopTickSteps);
            break;
        default: break;
    }
}

// The same right release over the building opens the panel and, once open, starts its closing; a route editor
// opened from the panel stays open.
void Garage::onPointer(Game& game) {
    const Input& in = game.input;
    const Point at = in.world(0, game.view);
    if (!releasedOnMap(game, Button::Right) || !overBuilding(at, kGarageBlock, kGarageHall)) return;
    // Opening needs both latches at 0, and a station sign under the pointer takes precedence over
    // the building. A release during closing matches neither branch, so it does not restart the
    // EndClose delay.
    if (clicked == 0 && noMapToolOn(game.g) && game.g.clicked == 0 && !stationSignAt(game, at)) {
        open(game);
    } else if (clicked == 1) {
        game.playSound(art::sd_menu);
        latch(game, 2);
        menu = Closing;
        clearSelection();
        setTimer(EndClose, kCloseDelay);
    }
}

void Garage::open(Game& game) {
    // Above 0, this holds the management controls back until StandControls has counted it down.
    buttontimer = 1;
    game.playSound(art::sd_menu);
    latch(game, 1);
    menu = Stands;
    posy0 = kClosedLayout.panel;
    panelStamp_ = game.gestures.open();
}

// The close control: the editor closes with the panel, and the bus that took the picks stops taking them.
void Garage::startClosing(Game& game, double closingState) {
    game.playSound(art::sd_menu);
    latch(game, 2);
    // The state passed in picks the layout that onStep slides to until EndClose sets Closed.
    menu = closingState;
    clearSelection();
    closeRouteEditor(game);
    setTimer(EndClose, kCloseDelay);
}

void Garage::selectOnly(int stand) {
    // Clearing first keeps at most one stand selected. The stand is numbered from 1, hence the
    // index one lower.
    clearSelection();
    select[static_cast<std::size_t>(stand - 1)] = 1;
}

void Garage::onStep(Game& game) {
    maxvehicles = game.room.count<Bus>();
    if (menu == Closed) {
        // While closed, the parts are put in place at each step instead of sliding there.
        posy0 = kClosedLayout.panel;
        posclose = kClosedLayout.close;
        posy1 = kClosedLayout.stands;
    } else {
        const Layout l = layoutOf(menu);
        const auto slide = [&l](double& v, double target) {
            // Screen y grows downward, so a downOnly layout moves a part only if it is still above
            // its target. A panel closed halfway through its slide in therefore goes down from
            // where it stands.
            if (!l.downOnly || v < target) v = slideToward(v, target, l.speed);
        };
        slide(posy0, l.panel);
        slide(posclose, l.close);
        slide(posy1, l.stands);
    }
    // The enabled controls fade in over about ten steps, the disabled ones over three, since they
    // stop at 0.3. States named in neither branch leave both opacities as they are.
    if (menu == Managing || menu == Shop) {
        fade = std::min(fade + kFadeStep, kFullFade);
        fade2 = std::min(fade2 + kFadeStep, kDimFade);
    } else if (menu == Closing || menu == ClosingShop || menu == ShopToManaging) {
        fade = std::max(fade - kFadeStep, 0.0);
        fade2 = std::max(fade2 - kFadeStep, 0.0);
    }
    refreshSalePrices(game);
}

void Garage::refreshSalePrices(Game& game) {
    for (int k = 1; k <= kStands; ++k) {
        const Bus* b = busInStand(game, k);
        // An empty stand gets 0, so the price of a bus that has left does not linger.
        value[static_cast<std::size_t>(k - 1)] = b ? salePrice(*b) : 0;
    }
}

// A stand holds the bus standing on its point; a flag that says occupied with no bus there manages nothing.
Bus* Garage::busInStand(Game& game, int k) const { return qv::busInStand(game, k); }

int Garage::selectedStand() const {
    for (int k = 1; k <= kStands; ++k)
        if (select[static_cast<std::size_t>(k - 1)] == 1) return k;
    return 0;
}

int Garage::chosenModel() const {
    // Goes by model number, not by flag position, so choiceFlag must translate each one.
    for (int m = 1; m <= kModels; ++m)
        if (choiceFlag(*this, m) == 1) return m;
    return 0;
}

bool Garage::offered(const Game& game, int model) {
    const BusModel* m = busModel(model);
    // A stock of -1 marks a kind not yet bought, while an empty stock of 0 still lets its models
    // be offered. A number with no model behind it is not offered.
    return m && game.g.*fuelKind(m->fuel).stock != -1;
}

void Garage::drawWorld(Game& game, DrawList& out) {
    if (menu != Managing) return;
    if (const Bus* b = busInStand(game, selectedStand())) drawRouteMarkers(*b, out);
}

void Garage::fields(FieldVisitor& v) {
    v.number({"menu"}, menu);
    v.number({"clicked"}, clicked);
    v.number({"posy0"}, posy0);
    v.number({"posclose"}, posclose);
    v.number({"posy1"}, posy1);
    v.number({"fade"}, fade);
    v.number({"fade2"}, fade2);
    v.number({"count"}, count);
    v.number({"buttontimer"}, buttontimer);
    static constexpr std::array<const char*, kStands> kSelect{"select1", "select2", "select3",
                                                              "select4", "select5", "select6"};
    static constexpr std::array<const char*, kStands> kValue{"value1", "value2", "value3",
                                                             "value4", "value5", "value6"};
    // These names follow the array's own order, not the models': new2 is newFlag[1], the flag of
    // model 5.
    static constexpr std::array<const char*, kModels> kNew{"new1", "new2", "new3", "new4",
                                                           "new5", "new6", "new7", "new8"};
    for (std::size_t k = 0; k < kStands; ++k) v.number({kSelect[k]}, select[k]);
    for (std::size_t k = 0; k < kModels; ++k) v.number({kNew[k]}, newFlag[k]);
    for (std::size_t k = 0; k < kStands; ++k) v.number({kValue[k]}, value[k]);
    v.number({"maxvehicles"}, maxvehicles);
    v.number({"valts"}, valts);
}

}  // namespace qv
