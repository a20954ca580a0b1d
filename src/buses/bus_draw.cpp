// How a bus shows in the world: its image, the smoke of a worn bus, and the route markers of the selected bus.
#include <array>

#include "art/catalog.h"
#include "buses/bus.h"
#include "buses/bus_panel.h"
#include "buses/bus_troubles.h"
#include "world/coords.h"
#include "world/effects.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr double kMarkerDepth = -1000;  // over the houses, like the cell marker
constexpr Point kWornMarkLift{5, -50.5};  // the blinking mark of a badly worn bus, above its picture
constexpr double kSmokeSpread = 0.1;
// Where the exhaust sits for each heading class 1..4 (+x, -y, -x, +y), from the road's world point under the bus.
constexpr std::array<Point, 4> kExhaust{{{-25, -17.5}, {-10, 12.5}, {28, 7.5}, {20, -16.5}}};
}  // namespace

// Unset stops all fall on one point near the top of the board; every slot is drawn all the same.
void drawRouteMarkers(const Bus& bus, DrawList& out) {
    for (int k = 1; k <= kRouteStops; ++k) {
        const Point at = gridToWorld(bus.stop(k), kRouteMarkLift);
        out.image(Layer::World,
                  {.sprite = art::spr_destinations, .frame = k - 1, .x = at.x, .y = at.y, .depth = kMarkerDepth});
    }
}

void Bus::drawScreen(Game& game, DrawList& out) { drawBusPanel(game, *this, out); }

Box Bus::picture(SpriteTable sprites) const {
    if (broken == 1 || sprite < 0 || static_cast<std::size_t>(sprite) >= sprites.size()) return {};
    const SpriteMeta& m = sprites[static_cast<std::size_t>(sprite)];
    const Point at = gridToWorld(position(), kOnRoadImageLift);
    return {at.x - m.originX, at.y - m.originY, at.x - m.originX + m.width, at.y - m.originY + m.height};
}

// Everything here is only seen, the smoke too, so a step nobody looks at makes none.
void Bus::drawWorld(Game& game, DrawList& out) {
    if (selected == 1 && parking != 2) drawRouteMarkers(*this, out);
    if (broken == 1) return;
    const Point at = gridToWorld(position(), kOnRoadImageLift);
    out.image(Layer::World, {.sprite = sprite,
                             .frame = static_cast<int>(frame),
                             .x = at.x,
                             .y = at.y,
                             .depth = depth,
                             .tint = tint});
    const int heading = static_cast<int>(moving);
    if (service1 < kBadlyWornCondition && heading >= 1 && heading <= 4) {
        const Point puff = gridToWorld(position(), kExhaust[static_cast<std::size_t>(heading - 1)]);
        smoke(game, puff.x, puff.y, kSmokeSpread, 1);
    }
    // The panel's condition lamp, lit above the bus in every other blink phase, so a worn bus is seen unselected.
    if (service1 < kBadlyWornCondition && villog == 1) {
        const Point mark = gridToWorld(position(), kWornMarkLift);
        out.image(Layer::World, {.sprite = art::spr_lamp_01, .frame = 1, .x = mark.x, .y = mark.y,
                                 .depth = kMarkerDepth});
    }
}

}  // namespace qv
