// The BusSelector: turns a left click on the map into the selection of the nearest bus, and handles the five
// controls of the selected bus's panel (close, route editor, return, service-and-park, service-and-continue).
#pragma once

#include <array>

#include "art/bus_panel_layout.h"
#include "platform/room.h"
#include "world/controls.h"

namespace qv {

class Bus;

// The bus panel's controls, in screen units, where the panel's art paints them.
inline constexpr double kBusControlRadius = art::bus_panel::kControlRadius;
inline constexpr Circle kCloseControl{art::bus_panel::kClose, kBusControlRadius};
inline constexpr Circle kRouteEditorControl{art::bus_panel::kRouteEditor, kBusControlRadius};
inline constexpr Circle kReturnControl{art::bus_panel::kReturn, kBusControlRadius};
inline constexpr Circle kServiceParkControl{art::bus_panel::kServicePark, kBusControlRadius};
inline constexpr Circle kServiceContinueControl{art::bus_panel::kServiceContinue, kBusControlRadius};
inline constexpr std::array<HitArea, 5> kBusPanelControls{
    kCloseControl, kRouteEditorControl, kReturnControl, kServiceParkControl, kServiceContinueControl};

// A bus within this grid-space distance of the clicked cell's pick point is selected.
inline constexpr double kSelectionReach = 50;

class BusSelector : public Closable {
public:
    const char* className() const override { return "BusSelector"; }
    void onTimer(Game& game, int timer) override;
    // Selection, on the release, before any per-step update.
    void onPointer(Game& game) override;
    // The panel's controls, after the world has seen the same release.
    void drawScreen(Game& game, DrawList& out) override;
    // The route editor's control while the editor is open, otherwise the panel's close control.
    bool closeOnEscape(Game& game, long stamp) override;
    void fields(FieldVisitor& v) override;

    // The bus the controls act on: the one found at the last selection, if it still exists.
    Bus* bus(Game& game) const;
    // Selects the bus as a click beside it would, where the selection rules allow a click to select: no tool,
    // no route editor and no panel of the garage, the fuel station or a station on. The panel of a bus that is
    // selected closes first. Returns whether the bus is now the selected one.
    bool selectFromAfar(Game& game, Bus& target);

private:
    void select(Game& game);
    void takeSelection(Game& game, Bus& bus);
    bool panelOpen(Game& game) const;
    void close(Game& game, Bus& bus);
    void toggleRouteEditor(Game& game, Bus& bus);

    int inst_ = 0;            // instance id of the bus found at the last selection; 0 before the first
    long panelStamp_ = 0;     // when its panel opened, for the panels' gesture rule
    bool selectionRules_ = false;  // this step's release met the selection rules
};

// The bus with that instance id, if it still exists.
Bus* busWithId(Game& game, int id);

}  // namespace qv
