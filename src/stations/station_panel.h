// StationPanel: a station's sign, standing 75 pixels above its building with the station's number and the
// name of its town, and the panel a right release on it opens: the six levels of the station, the next
// upgrade and the removal. It holds the station's registry row and type; its image is the area the pointer hits.
#pragma once

#include "platform/room.h"
#include "world/controls.h"

namespace qv {

// The screen y of the panel's backdrop, its row of level pictures and its close control.
struct StationMenuLayout {
    double backdrop;
    double levels;
    double close;
};
inline constexpr StationMenuLayout kStationMenuClosed{1100, 1080, 990};
inline constexpr StationMenuLayout kStationMenuOpen{640, 620, 530};

class StationPanel final : public Closable {
public:
    static constexpr const char* kSaveName = "obj_table_01";
    // In front of every map image, bus and station; behind the town labels.
    static constexpr double kDepth = -150;
    // The sign stands this far above its station cell's world centre.
    static constexpr double kHeightAboveCell = 75;

    enum Timer : int {
        EndClose = 0,  // the latches open again after the panel has slid away
        Opened = 1,    // the slide up is over and the buttons fade in
    };

    static constexpr double kOpeningSteps = 45;
    static constexpr double kClosingSteps = 30;
    // The states of `menu`.
    static constexpr double kClosed = 0, kOpening = 1, kClosing = 2, kOpen = 3;

    const char* className() const override { return "StationPanel"; }
    const char* saveName() const override { return kSaveName; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    void onPointer(Game& game) override;  // the right release over the sign opens or closes the panel
    void onStep(Game& game) override;     // the slide and the buttons' fade
    void drawWorld(Game& game, DrawList& out) override;
    void drawScreen(Game& game, DrawList& out) override;  // the buttons act here, then the panel is drawn
    bool closeOnEscape(Game& game, long stamp) override;  // as its close control does
    void fields(FieldVisitor& v) override;

    double sorszam = 0;  // the registry row, which also picks the number on the sign
    double type = 1;     // the station type 1..11, kept equal to the row's type column
    double clicked = 0;  // 1 while this panel is open or closing
    double menu = kClosed;
    double posy0 = kStationMenuClosed.backdrop;
    double posy1 = kStationMenuClosed.levels;
    double posclose = kStationMenuClosed.close;
    double fade = 0;                 // the buttons' opacity
    double tablex = 0, tabley = 0;   // the station's cell, found when the panel opens
    double objx = 0, objy = 0;       // where the sign stood when the panel opened

private:
    bool mayOpen(Game& game) const;
    void open(Game& game);
    void startClosing();
    // Whether Esc closes the panel: while it is open and the shared latch is a station's, and not once it is
    // closing, though its buttons, the close control among them, still answer a release then.
    bool closeControlLive(const Game& game) const;
    // The panel's buttons and picture (station_menu.cpp).
    void act(Game& game);
    void upgrade(Game& game, int k);
    void removeStation(Game& game);
    void drawMenu(Game& game, DrawList& out) const;

    long panelStamp_ = 0;  // when the panel opened, for the panels' gesture rule
};

// Whether a station's sign stands at this world point. A sign is drawn over the buildings around it, the garage
// and the fuel station too, so a right release on it is the sign's and opens no building's panel.
bool stationSignAt(Game& game, Point world);

}  // namespace qv
