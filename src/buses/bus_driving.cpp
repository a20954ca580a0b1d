// The per-step update of a bus: its look, its draw order, and the speed control on cracks and behind blockers.
#include <cmath>

#include "art/catalog.h"
#include "buses/bus.h"
#include "buses/bus_panel.h"
#include "buses/heading_step.h"
#include "roads/crack.h"
#include "roads/traffic_light.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr double kSpeedStep = 0.02;    // how much a bus speeds up or slows down in one step
constexpr double kCrawlSpeed = 0.3;    // a bus on a crack slows to just below this
constexpr double kCrackProbe = 20;     // cracks are felt this far toward +x of the bus, whatever its heading
constexpr double kPushSpeed = 1;       // a blocked bus drives a bus standing on it on at this speed
constexpr double kWornCondition = 20;  // at or below: half speed
constexpr double kWornSpeed = 0.5;
constexpr double kWreckCondition = 10; // at or below: no speed at all
constexpr double kNoHeadingDepth = 9999;
constexpr double kHeldBusSpeed = 1.3;
}  // namespace

void Bus::onStep(Game& game) {
    refreshLook(game);
    if (broken != 1) takeHeadingClass();
    if (stopped == 1) {
        // Only a hand-edited save holds a bus this way: it runs on at a fixed speed and heeds nothing.
        setPathSpeed(kHeldBusSpeed);
    } else {
        placeInDrawOrder();
        controlSpeedOnCracks(game);
        controlSpeedWhenBlocked(game);
    }
    adoptRoutePick(game);
    endLap();
    breakDown();
    parkAtGarage(game);
    followWithView(game, *this);
}

void Bus::refreshLook(Game& game) {
    const BusModel& m = model();
    value = m.price;
    sprite = art::busSprite(m.type, game.g.daytime == 1);
}

void Bus::takeHeadingClass() {
    // A path keeps its heading along a whole segment, so the class is worked out again only once it turns.
    if (heading != classifiedHeading_) {
        headingClass_ = ((static_cast<int>(std::floor((heading + 45) / 90)) % 4) + 4) % 4;
        classifiedHeading_ = heading;
    }
    const int q = headingClass_;
    frame = q;
    moving = q + 1;
    setMask(art::busShape(q));
}

// A bus is drawn over what lies behind it along its way; the half unit keeps two buses on one line apart.
void Bus::placeInDrawOrder() {
    switch (static_cast<int>(moving)) {
        case 1: depth = y - 1.5; break;
        case 2: depth = x - 1.5; break;
        case 3: depth = y + 1.5; break;
        case 4: depth = x + 1.5; break;
        default: depth = kNoHeadingDepth; break;
    }
}

// The speed a bus's condition allows: its model's top speed, half speed when worn, none when wrecked.
double Bus::conditionSpeed(double full) const {
    if (service1 <= kWreckCondition) return 0;
    if (service1 <= kWornCondition) return kWornSpeed;
    return full;
}

// On a crack a bus slows toward a crawl; off it, it speeds up again toward its top speed.
void Bus::controlSpeedOnCracks(Game& game) {
    const double top = model().topSpeed;
    if (onCrack(game)) {
        repedesnel = 1;
        if (pathSpeed() >= kCrawlSpeed) setPathSpeed(pathSpeed() - kSpeedStep);
        // A bus that was stopped on the crack must get going again.
        if (pathSpeed() == 0) setPathSpeed(conditionSpeed(top));
        return;
    }
    repedesnel = 2;
    if (pathSpeed() < top) setPathSpeed(pathSpeed() + kSpeedStep);
    if (pathSpeed() >= top) repedesnel = 0;
}

void Bus::controlSpeedWhenBlocked(Game& game) {
    if (blocked(game)) {
        setPathSpeed(0);
        // Two buses on one spot would hold each other for ever; the blocked one drives the other on.
        if (Bus* other = game.room.movingOverlapping<Bus>(*this))
            other->setPathSpeed(conditionSpeed(kPushSpeed));
        return;
    }
    if (repedesnel == 0) setPathSpeed(conditionSpeed(model().topSpeed));
}

// A bus held up is mostly held by what held it a step before: while no instance was made or removed since (the
// room's census), that light or bus is still there, and if it still stands in the box it is the answer.
bool Bus::blockerAhead(Game& game, double lookAhead) const {
    const SpriteTable sprites = game.sprites();
    const Point u = headingStep(moving);
    const Box ahead = collisionBox(sprites, u.x * lookAhead, u.y * lookAhead);
    const long census = game.room.census();
    if (blocker_.census == census && blocker_.found && ahead.overlaps(blocker_.found->collisionBox(sprites)))
        return true;
    // The lights first: their search is the cheaper one.
    const Instance* found = nullptr;
    game.room.anyFixedOverlapping<TrafficLight>(ahead, [&](const TrafficLight& light) {
        found = &light;
        return true;
    });
    if (!found) found = game.room.movingOverlappingBox<Bus>(ahead, this);
    blocker_ = {found, census};
    return found != nullptr;
}

// Cracks never move nor change their shape, and until one is made or removed the same cracks stand: a bus
// standing where it stood (as one held up or at a stop does) feels what it felt, and a bus whose probe still
// touches the crack it last felt is still on a crack. Only the others search.
bool Bus::onCrack(Game& game) const {
    const SpriteTable sprites = game.sprites();
    const Box probe = collisionBox(sprites, kCrackProbe, 0);
    CrackProbe& last = crackProbe_;
    const long census = game.room.census();
    if (census == last.census && (probe == last.box || probe.overlaps(last.felt))) {
        if (probe != last.box) last = {probe, last.felt, census, true};
        return last.found;
    }
    Box felt{};
    const bool found = game.room.anyFixedOverlapping<Crack>(probe, [&](const Crack& crack) {
        felt = crack.collisionBox(sprites);
        return true;
    });
    last = {probe, felt, census, found};
    return found;
}

// While the route editor is open for this bus, each pick becomes the stop it names.
void Bus::adoptRoutePick(Game& game) {
    if (editable != 1) return;
    const Globals& g = game.g;
    localstops = g.stopcount;
    const int k = static_cast<int>(g.stopcount);
    if (k == g.stopcount && k >= 1 && k <= kRouteStops && g.xxx != 0 && g.yyy != 0) setStop(k, {g.xxx, g.yyy});
}

// A bus that has taken the goal after its last stop starts its lap again at stop 1 at the next route tick.
void Bus::endLap() {
    // In range first: there the cast cuts off any fraction, which is cheaper than a floor.
    const bool wholeCount =
        localstops >= 1 && localstops <= kRouteStops && static_cast<int>(localstops) == localstops;
    if (wholeCount && reached == localstops && pathPosition() == 0) {
        reached = 0;
        setPathPosition(0);
    }
}

}  // namespace qv
