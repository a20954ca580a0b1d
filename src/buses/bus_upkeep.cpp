// A bus's upkeep: fuel use and wear every 60 steps, running dry and refuelling, service at the garage point,
// parking in a garage stand, breakdowns, and its loss when its condition runs out.
#include "buses/bus_upkeep.h"

#include <array>
#include <cstddef>

#include "art/sounds.h"
#include "buses/bus.h"
#include "buses/bus_panel.h"
#include "buses/bus_selector.h"
#include "buses/route_marker.h"
#include "platform/input.h"
#include "world/coords.h"
#include "world/explosion.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr double kUpkeepSteps = 60;
constexpr double kAgePerTick = 40;            // wear in money units for every 60 steps of driving
constexpr double kDoubleUseCondition = 50;    // below it a bus burns twice as much
constexpr double kTripleUseCondition = 10;    // below it three and a half times as much
constexpr std::array<double, 3> kCrackWear{0.1, 0.5, 0.7};
constexpr double kRefuelling = 100;           // `reached` while the bus drives to or waits at the fuel point
constexpr double kServiceDue = 100;           // `reached2` while a service visit is pending
constexpr double kRefuelRequestDelay = 120;
constexpr double kAfterServiceRequestDelay = 240;
constexpr double kViewDelay = 10;             // from the condition running out to the view on the bus
constexpr double kExplosionDelay = 60;        // from the view to the blast
constexpr double kWornOut = 0;
constexpr double kBrokenDown = 1;             // `brakedown` at or below: the bus breaks down
constexpr double kAfterBreakdown = 125;
constexpr double kRepairable = 100;           // below it a breakdown clears by itself
constexpr std::array<int, 7> kBreakdownChecks{5, 10, 15, 20, 30, 60, 90};
constexpr double kPageDownWear = 10;
constexpr double kFirstNoWayTestOut = 380;

// One uniform pick among a figure's values; a repeated value weighs double.
template <std::size_t N>
double pick(Game& game, const std::array<double, N>& values) {
    return values[static_cast<std::size_t>(game.rng.integer(0, static_cast<int>(N) - 1))];
}

bool onItsWay(const Bus& bus) { return bus.pathPosition() > 0 && bus.pathPosition() < 1; }
// Paths end exactly on their last point, so a bus is at a point only when it stands on it exactly.
bool standsOn(const Bus& bus, Point p) { return bus.x == p.x && bus.y == p.y; }
bool atGaragePoint(const Bus& bus) { return standsOn(bus, kGaragePoint); }

// Where the bus's picture stands; the view and the blast centre on it.
Point imagePoint(const Bus& bus) { return gridToWorld(bus.position(), kOnRoadImageLift); }

// The bus gives up the selection it holds; the global selection goes only with the bus the panel controls, so
// that another bus selected since keeps its panel.
void leaveSelection(Game& game, Bus& bus) {
    if (bus.selected != 1) return;
    bus.selected = 0;
    bus.tint = kWhite;
    const BusSelector* selector = game.room.first<BusSelector>();
    if (selector && selector->bus(game) == &bus) game.g.selected = 0;
}

// A bus that leaves the map closes the route editor it takes picks from, which could not be closed otherwise.
void leaveRouteEditor(Game& game, const Bus& bus) {
    if (bus.editable == 1 && routeEditorOpen(game)) closeRouteEditor(game);
}
}  // namespace

double& garageStandFlag(Globals& g, int k) {
    static constexpr std::array<double Globals::*, kGarageStands> kFlags{
        &Globals::empty1, &Globals::empty2, &Globals::empty3, &Globals::empty4, &Globals::empty5, &Globals::empty6};
    return g.*kFlags[static_cast<std::size_t>(k - 1)];
}

double garageStandFlag(const Globals& g, int k) { return garageStandFlag(const_cast<Globals&>(g), k); }

int lowestFreeStand(const Globals& g) {
    for (int k = 1; k <= kGarageStands; ++k)
        if (garageStandFlag(g, k) == kStandFree) return k;
    return 0;
}

int standOf(const Bus& bus) {
    for (int k = 1; k <= kGarageStands; ++k)
        if (standsOn(bus, standPoint(k))) return k;
    return 0;
}

void startFromStand(Game&, Bus& bus) {
    bus.setTimer(Bus::NoWayTest, kFirstNoWayTestOut);
    bus.follower.end();
    bus.moveTo(kGaragePoint);
    // The garage point stands for stop `reached` + 1 and the bus heads for the stop after it; where that lies
    // beyond the route the lap would end on an unset goal, its no-way test would find it on the garage point
    // and put it back in a stand, so it starts from stop 1 at once.
    if (bus.pathPosition() == 1 && bus.reached + 2 > bus.localstops) {
        bus.reached = 0;
        bus.setPathPosition(0);
    }
    bus.parking = 0;
    bus.editable = 0;
    bus.selected = 0;
    bus.tint = kWhite;
}

// Every 60 steps, in this order: fuel use, the crack and jam figures, the blink, the end of a worn-out bus, age,
// the give-up and jam counter, and wear beyond the age limit.
void Bus::upkeepTick(Game& game) {
    // A bus held by `stopped` (only a hand-edited save has one) neither burns fuel nor wears on cracks.
    if (stopped != 1) {
        burnFuel(game);
        showCrackFigure(game);
    }
    if (blockerAhead(game, model().jamFuelLookAhead)) consump = pick(game, model().jamFuelFigure);
    villog = villog == 0 ? 1 : 0;
    if (service1 <= kWornOut) startDestruction();
    if (onItsWay(*this)) age += kAgePerTick;
    countJam(game);
    if (age > model().ageLimit) service1 -= pick(game, model().wearBeyondAgeLimit);
    setTimer(Upkeep, kUpkeepSteps);
}

// Only driving takes fuel from the tank; a worn bus burns more.
void Bus::burnFuel(Game& game) {
    if (!onItsWay(*this)) {
        consump = 0;
        return;
    }
    const BusModel& m = model();
    consump = pick(game, m.fuelPerMinute);
    if (service1 < kDoubleUseCondition) consump = pick(game, m.fuelPerMinute) * 2;
    if (service1 < kTripleUseCondition) consump = pick(game, m.fuelPerMinute) * 3.5;
    if (gaslevel > 0) {
        gaslevel -= consump;
        service1 -= pick(game, m.wearPerFuelTick);
    }
}

// A crack wears the bus, driving or standing, and the panel shows a raised figure; the tank is not charged.
void Bus::showCrackFigure(Game& game) {
    if (!onCrack(game)) return;
    const BusModel& m = model();
    if (service1 < kFullCondition) consump = pick(game, m.fuelPerMinute) * 2;
    if (service1 < kDoubleUseCondition) consump = pick(game, m.fuelPerMinute) * 3;
    if (service1 < kTripleUseCondition) consump = pick(game, m.fuelPerMinute) * 4;
    service1 -= pick(game, kCrackWear);
}

// Later ticks that find the bus worn out again leave the countdown alone: it explodes 70 steps after the first.
void Bus::startDestruction() {
    if (timer(FocusView) > 0 || timer(Explode) > 0) return;
    setTimer(FocusView, kViewDelay);
}

void Bus::focusViewOnWreck(Game& game) {
    centreViewOnBusAt(game.view, position());
    setTimer(Explode, kExplosionDelay);
}

// The bus is lost: its stand, the selection and the route editor it held are all given back.
void Bus::explode(Game& game) {
    game.playSound(art::sd_explosion);
    const Point at = imagePoint(*this);
    game.room.create<Explosion>(game, at.x, at.y);
    if (const int k = standOf(*this)) garageStandFlag(game.g, k) = kStandFree;
    leaveSelection(game, *this);
    leaveRouteEditor(game, *this);
    game.room.remove(*this);
}

// After the route progress of the 120-step tick: an empty tank turns the bus to the fuel point, where it takes
// a refill from the stock of its fuel kind; a bus back at the garage point for service gets it.
void Bus::refuelAndService(Game& game) {
    if (gaslevel <= 0 && pathPosition() == 0) {
        setGoal(kFuelPoint);
        reached = kRefuelling;
    }
    if (gaslevel <= 0 && pathPosition() == 1 && reached == kRefuelling) {
        double& stock = fuelStock(game.g, model().fuel);
        if (stock > 0) {
            stock -= 1;
            gaslevel = kFullTank;
            reached = 0;
            setPathPosition(0);
            setTimer(PathRequest, kRefuelRequestDelay);
        }
    }
    // Only on the garage point: a bus sent from a standstill would otherwise be serviced where it stands.
    if (servicesent == 1 && pathPosition() == 0 && reached2 == kServiceDue && atGaragePoint(*this)) {
        game.playSound(art::sd_bus);
        servicesent = 0;
        service1 = kFullCondition;
        reached2 = 0;
        setPathPosition(0);
        setTimer(PathRequest, kAfterServiceRequestDelay);
    }
}

// A bus heading for the garage to park goes into the lowest free stand once it stands on the garage point.
void Bus::parkAtGarage(Game& game) {
    const bool headingHome = parking == 1 && goal().x == kGaragePoint.x && goal().y == kGaragePoint.y;
    if (headingHome && pathPosition() == 1) parkInFreeStand(game);
}

bool Bus::parkInFreeStand(Game& game) {
    const int k = lowestFreeStand(game.g);
    if (k == 0) return false;
    // A route of one stop was only the way to the garage.
    if (servicesent == 1 && localstops < 2) {
        localstops = 0;
        startx = x;
        starty = y;
        setGoal(kGaragePoint);
        for (int s = 1; s <= kRouteStops; ++s) setStop(s, {});
    }
    error = kFullPatience;
    follower.end();
    moveTo(standPoint(k));
    parking = 2;
    garageStandFlag(game.g, k) = kStandTaken;
    leaveSelection(game, *this);
    leaveRouteEditor(game, *this);
    return true;
}

// A bus that finds no way out of the garage point goes back into a stand.
void Bus::returnToStandWithNoWay(Game& game) {
    if (noway == 1 && atGaragePoint(*this) && parkInFreeStand(game)) noway = 0;
}

// Nothing in the game lowers `brakedown`; a loaded save can still carry a broken bus, which stands unseen.
void Bus::breakDown() {
    if (brakedown <= kBrokenDown && broken == 0) {
        broken = 1;
        brakedown = kAfterBreakdown;
    }
    if (broken == 1) setPathSpeed(0);
}

void Bus::clearBreakdown(Game& game) {
    if (brakedown < kRepairable) broken = 0;
    setTimer(ClearBroken, kBreakdownChecks[static_cast<std::size_t>(
                              game.rng.integer(0, static_cast<int>(kBreakdownChecks.size()) - 1))]);
}

void Bus::onKeyPress(Game&, int code) {
    if (code == key::PageDown && selected == 1) service1 -= kPageDownWear;
}

}  // namespace qv
