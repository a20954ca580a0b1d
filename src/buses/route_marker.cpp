#include "buses/route_marker.h"

#include "art/catalog.h"
#include "art/sounds.h"
#include "buses/bus.h"
#include "buses/bus_selector.h"
#include "platform/fields.h"
#include "roads/tool_cell.h"
#include "world/controls.h"
#include "world/game.h"
#include "world/probe_cell.h"

namespace qv {

namespace {
constexpr int kBlinkTimer = 0;
constexpr int kMaxStops = kRouteStops;
// Where the marker waits once the route is full: a world point in no cell of the board, so no release picks.
constexpr Point kOffBoard{100, 100};
constexpr Point kFullRouteMessage{500, 134};

bool routeFull(const Globals& g) { return g.stopcount >= kMaxStops; }
}  // namespace

void RouteMarker::onCreate(Game&) { setTimer(kBlinkTimer, kBlinkSteps); }

void RouteMarker::onTimer(Game&, int timer) {
    if (timer == kBlinkTimer) blink(*this, kBlinkTimer, valts);
}

// Any left release over a station building is a pick, whatever panel or control lies over the cell on screen.
void RouteMarker::onPointer(Game& game) {
    if (!game.input.released(0, Button::Left)) return;
    const Cell c = snapInstanceToCell(*this);
    if (!isStationBuilding(game.dshouse.read(c.i, c.j))) return;
    game.playSound(art::sd_click);
    const Point stopPoint = gridCentre(c);
    game.g.xxx = stopPoint.x;
    game.g.yyy = stopPoint.y;
    game.g.stopcount += 1;
    ++picks_;
}

void RouteMarker::onStep(Game& game) {
    if (routeFull(game.g)) {
        x = kOffBoard.x;
        y = kOffBoard.y;
    } else {
        moveToPointer(game, *this);
    }
    snapInstanceToCell(*this);
}

void RouteMarker::drawWorld(Game&, DrawList& out) { drawCellMarker(out, *this); }

void RouteMarker::drawScreen(Game& game, DrawList& out) {
    if (!routeFull(game.g)) return;
    out.image(Layer::Screen, {.sprite = art::spr_maximumroute,
                              .frame = static_cast<int>(valts),
                              .x = kFullRouteMessage.x,
                              .y = kFullRouteMessage.y});
}

void RouteMarker::fields(FieldVisitor& v) { v.number({"valts"}, valts); }

void openRouteEditor(Game& game, Bus& bus) {
    if (routeEditorOpen(game)) return;
    RouteMarker& marker = game.room.create<RouteMarker>(game, 0, 0);
    marker.editedBus_ = bus.id();
    marker.stopsAtOpening_ = bus.localstops;
    Globals& g = game.g;
    g.stopcount = 0;
    const int k = static_cast<int>(bus.localstops);
    if (k == bus.localstops && k >= 1 && k <= kRouteStops) {
        // The bus writes its last stop back onto itself until the first pick.
        g.xxx = bus.stop(k).x;
        g.yyy = bus.stop(k).y;
        // A route of one stop is picked anew from its first stop on; a longer one grows after its last.
        g.stopcount = k == 1 ? 0 : k;
    }
    g.editable = 1;
    bus.editable = 1;
}

void closeRouteEditor(Game& game) {
    game.room.each<RouteMarker>([&](RouteMarker& marker) {
        if (Bus* bus = busWithId(game, marker.editedBus_)) {
            bus->editable = 0;
            // Opening a one-stop route cleared its count for the first pick; with no pick it keeps its stop.
            if (marker.picks_ == 0) bus->localstops = marker.stopsAtOpening_;
        }
        game.room.remove(marker);
    });
    Globals& g = game.g;
    g.xxx = 0;
    g.yyy = 0;
    g.editable = 0;
    g.stopcount = 0;
}

bool routeEditorOpen(Game& game) { return game.room.first<RouteMarker>() != nullptr; }

}  // namespace qv
