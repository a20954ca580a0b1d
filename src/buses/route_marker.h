// The route editor: the cell highlight that follows the pointer while a bus's route is being picked and records
// every station the player clicks as the route's next stop, and the opening and closing the panels share.
#pragma once

#include "platform/room.h"

namespace qv {

class Bus;

class RouteMarker : public Instance {
public:
    const char* className() const override { return "RouteMarker"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void onPointer(Game& game) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
    void drawScreen(Game& game, DrawList& out) override;
    void fields(FieldVisitor& v) override;

    double valts = 0;  // blink phase of the full-route message

private:
    friend void openRouteEditor(Game& game, Bus& bus);
    friend void closeRouteEditor(Game& game);

    int editedBus_ = 0;             // the bus taking the picks
    double stopsAtOpening_ = 0;     // its route's length when the editor opened
    int picks_ = 0;                 // stations picked since then
};

// Opens the editor on the bus's route: the next pick extends it after its last stop, replaces the only stop of
// a one-stop route, or becomes the first stop of an empty one. Does nothing while the editor is open.
void openRouteEditor(Game& game, Bus& bus);
// Closes the editor: the edited bus keeps its stops and stops taking picks. With no pick made the route stays
// exactly as it was when the editor opened.
void closeRouteEditor(Game& game);
bool routeEditorOpen(Game& game);

}  // namespace qv
