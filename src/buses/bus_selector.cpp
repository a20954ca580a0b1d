#include "buses/bus_selector.h"

#include <cmath>

#include "buses/bus.h"
#include "buses/bus_actions.h"
#include "buses/bus_placer.h"
#include "buses/route_marker.h"
#include "platform/fields.h"
#include "world/coords.h"
#include "world/game.h"
#include "world/refusal_line.h"

namespace qv {

namespace {
constexpr int kDeselectTimer = 0;
constexpr double kDeselectDelay = 10;  // the panel is gone before another bus can be picked

// The point a click on cell (i, j) measures buses from, a little toward the cell's top corner.
Point pickPoint(Cell c) { return {kCellH * c.i + 25, kCellH * c.j + 15}; }

bool selectionAllowed(Game& game) {
    const Globals& g = game.g;
    return game.room.first<Bus>() && noMapToolOn(g) && g.editable == 0 && g.clicked == 0 && g.stationclicked == 0;
}

// The unselected bus whose picture lies under the world point, the one drawn last (on top) where several do: a
// smaller depth is drawn later, and of equal depths the one drawn after the others.
Bus* busPictured(Game& game, Point world) {
    Bus* top = nullptr;
    game.room.each<Bus>([&](Bus& b) {
        if (b.selected == 0 && b.picture(game.sprites()).contains(world) && (!top || b.depth <= top->depth)) top = &b;
    });
    return top;
}

}  // namespace

Bus* busWithId(Game& game, int id) {
    Bus* found = nullptr;
    game.room.each<Bus>([&](Bus& b) {
        if (b.id() == id) found = &b;
    });
    return found;
}

Bus* BusSelector::bus(Game& game) const { return inst_ == 0 ? nullptr : busWithId(game, inst_); }

void BusSelector::onTimer(Game& game, int timer) {
    if (timer == kDeselectTimer) game.g.selected = 0;
}

void BusSelector::onPointer(Game& game) {
    selectionRules_ = game.input.released(0, Button::Left) && selectionAllowed(game);
    // A bus under a control or a panel, this one's included, is not picked through it.
    if (selectionRules_ && !game.gestures.onScreenLayer(game, Button::Left)) select(game);
}

// While a bus is selected its choice stands. Otherwise a click on the picture of an unselected bus selects it, and
// one elsewhere selects the unselected bus within reach of the clicked cell. A bus's picture is larger than a cell,
// so the diagnostic bus placer, whose clicks drop buses side by side, picks none by its picture.
void BusSelector::select(Game& game) {
    const Point world = game.input.world(0, game.view);
    if (game.g.selected == 0 && !game.room.first<BusPlacer>()) {
        if (Bus* pictured = busPictured(game, world)) {
            inst_ = pictured->id();
            return takeSelection(game, *pictured);
        }
    }
    const Point p = pickPoint(cellOfWorld(world));
    if (game.g.selected == 0) inst_ = game.room.nearest<Bus>(p)->id();
    Bus* b = bus(game);
    if (!b || std::hypot(b->x - p.x, b->y - p.y) > kSelectionReach || b->selected != 0) return;
    takeSelection(game, *b);
}

bool BusSelector::selectFromAfar(Game& game, Bus& target) {
    if (!selectionAllowed(game)) return false;
    // Every other panel of a bus closes first, as if its close control had been used.
    game.room.each<Bus>([&](Bus& other) {
        if (&other == &target || other.selected != 1) return;
        other.selected = 0;
        other.tint = kWhite;
    });
    // A close still under way would take the new selection away when it ends.
    setTimer(kDeselectTimer, 0);
    inst_ = target.id();
    takeSelection(game, target);
    return true;
}

void BusSelector::takeSelection(Game& game, Bus& b) {
    game.g.stopcount = b.localstops;
    game.g.selected = 1;
    b.selected = 1;
    b.tint = kSelectedTint;
    panelStamp_ = game.gestures.open();
}

bool BusSelector::panelOpen(Game& game) const {
    const Bus* b = bus(game);
    return b && b->selected == 1 && b->parking != 2;
}

void BusSelector::drawScreen(Game& game, DrawList&) {
    Bus* b = bus(game);
    const Input& in = game.input;
    if (b && in.released(0, Button::Left) && game.gestures.owns(game, *this)) {
        // The close control keeps the selection rules, so it waits until the route editor is closed.
        if (selectionRules_ && b->selected == 1 && releasedIn(in, kCloseControl)) close(game, *b);
        if (game.g.selected == 1) {
            if (releasedIn(in, kRouteEditorControl)) toggleRouteEditor(game, *b);
            if (releasedIn(in, kReturnControl)) tellRefusal(game, sendBusHome(game, *b));
            if (releasedIn(in, kServiceParkControl)) tellRefusal(game, sendBusToService(game, *b, true));
            if (releasedIn(in, kServiceContinueControl)) tellRefusal(game, sendBusToService(game, *b, false));
        }
    }
    if (panelOpen(game)) game.gestures.show(game, *this, panelStamp_, kBusPanelControls);
}

// The close control keeps the selection rules, so while the route editor is open it is the editor's control that
// closes something.
bool BusSelector::closeOnEscape(Game& game, long) {
    if (!panelOpen(game)) return false;
    Bus& b = *bus(game);
    if (game.g.selected == 1 && routeEditorOpen(game)) {
        toggleRouteEditor(game, b);
        return true;
    }
    if (!selectionAllowed(game)) return false;
    close(game, b);
    return true;
}

void BusSelector::close(Game& game, Bus& b) {
    b.selected = 0;
    b.tint = kWhite;
    game.g.stopcount = 0;
    setTimer(kDeselectTimer, kDeselectDelay);
}

void BusSelector::toggleRouteEditor(Game& game, Bus& b) {
    if (routeEditorOpen(game)) {
        closeRouteEditor(game);
    } else {
        openRouteEditor(game, b);
    }
}

void BusSelector::fields(FieldVisitor& v) { v.shown("inst", inst_); }

}  // namespace qv
