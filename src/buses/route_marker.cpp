#include "buses/route_marker.h"

#include <cmath>
#include <string>

#include "art/catalog.h"
#include "art/sounds.h"
#include "buses/bus.h"
#include "buses/bus_actions.h"
#include "buses/bus_selector.h"
#include "buses/route_check.h"
#include "platform/fields.h"
#include "roads/tool_cell.h"
#include "world/controls.h"
#include "world/coords.h"
#include "world/game.h"
#include "world/probe_cell.h"
#include "world/refusal_line.h"
#include "world/screen_text.h"

namespace qv {

namespace {
constexpr int kBlinkTimer = 0;
constexpr int kMaxStops = kRouteStops;
// Where the marker waits once the route is full: a world point in no cell of the board, so no release picks.
constexpr Point kOffBoard{100, 100};
constexpr Point kFullRouteMessage{500, 134};

// The marks of a leg the bus cannot drive, drawn over the houses and the route markers.
constexpr double kLegDepth = -1001;
constexpr Colour kLegMark{205, 38, 38};
constexpr double kDash = 8;
constexpr double kDashPitch = 20;
constexpr int kCrossFont = 7;
// The editor's note on the fuel station and the garage, above the bus panel and beneath any panel over it; wide
// enough for a note on both that names stops apart. An editor opened from the garage has the garage's panel
// standing higher than the bus panel, so the note stands above that panel's top (y 490) while it is open.
constexpr ScreenRect kNoteBox{112, 514, 912, 540};
constexpr ScreenRect kNoteBoxOverGarage{112, 456, 912, 482};
constexpr double kNoteDepth = 1;
constexpr int kNoteFont = 2;
constexpr Colour kNoteBody{34, 40, 52};
constexpr Colour kNoteText{254, 180, 65};
constexpr double kNoteAlpha = 0.9;

Point roadPoint(Point grid) { return gridToWorld(grid, kRouteMarkLift); }

// A dashed line from the leg's start to its end, and a red cross halfway, so the mark does not rest on colour.
void drawUndrivableLeg(DrawList& out, const RouteLeg& leg) {
    const Point a = roadPoint(leg.from), b = roadPoint(leg.to);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    for (double d = 0; d <= length; d += kDashPitch) {
        const double t = length > 0 ? d / length : 0;
        out.rect(Layer::World, {.x = a.x + (b.x - a.x) * t - kDash / 2, .y = a.y + (b.y - a.y) * t - kDash / 2,
                                .w = kDash, .h = kDash, .colour = kLegMark, .depth = kLegDepth});
    }
    out.text(Layer::World, {.text = "\u2716", .x = (a.x + b.x) / 2, .y = (a.y + b.y) / 2, .font = kCrossFont,
                            .colour = kLegMark, .halign = HAlign::Centre, .valign = VAlign::Middle,
                            .depth = kLegDepth - 1});
}

bool routeFull(const Globals& g) { return g.stopcount >= kMaxStops; }
}  // namespace

void RouteMarker::onCreate(Game&) { setTimer(kBlinkTimer, kBlinkSteps); }

void RouteMarker::onTimer(Game&, int timer) {
    if (timer == kBlinkTimer) blink(*this, kBlinkTimer, valts);
}

// A left release on the map over a station building is a pick; one on a control or panel is not.
void RouteMarker::onPointer(Game& game) {
    if (!releasedOnMap(game, Button::Left)) return;
    const ActionResult pick = pickRouteStop(game, snapInstanceToCell(*this));
    if (pick.done()) {
        game.playSound(art::sd_click);
        ++picks_;
    } else if (noMapToolOn(game.g)) {
        // With a map tool on, the release is the tool's too: road laid on grass is no missed stop, and the
        // tool's own line answers for the cell.
        tellRefusal(game, pick, *this);
    }
}

void RouteMarker::onStep(Game& game) {
    if (routeFull(game.g)) {
        x = kOffBoard.x;
        y = kOffBoard.y;
    } else {
        moveToPointer(game, *this);
    }
    // Tools act where the pointer stood in the step before their release, as the editor picks: a release there
    // in the next frame is the editor's pick, and the pick is that release's one answer.
    if (mayPickRouteStop(game, snapInstanceToCell(*this)).done()) game.gestures.answerNextRelease(game, *this);
}

void RouteMarker::drawWorld(Game& game, DrawList& out) {
    drawCellMarker(out, *this);
    // The ways are sought again in every frame, so a road just laid clears its marks at once.
    if (const Bus* bus = busWithId(game, editedBus_))
        for (const RouteLeg& leg : routeLegs(game, *bus))
            if (!leg.drivable) drawUndrivableLeg(out, leg);
}

void RouteMarker::drawScreen(Game& game, DrawList& out) {
    if (out.recording())
        if (const Bus* bus = busWithId(game, editedBus_))
            if (const std::string note = depotReachNote(game, *bus); !note.empty()) {
                const ScreenRect& box =
                    game.openPanels.isOpen(WorldPanel::Garage) ? kNoteBoxOverGarage : kNoteBox;
                out.rect(Layer::Screen, {.x = box.left, .y = box.top, .w = box.right - box.left,
                                         .h = box.bottom - box.top, .colour = kNoteBody, .alpha = kNoteAlpha,
                                         .depth = kNoteDepth});
                centredScreenText(out, note, {512, (box.top + box.bottom) / 2}, kNoteFont, kNoteText,
                                  {.depth = kNoteDepth});
            }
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
