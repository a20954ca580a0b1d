#include "stations/station_panel.h"

#include "art/catalog.h"
#include "art/town_names.h"
#include "platform/fields.h"
#include "stations/station_row.h"
#include "world/controls.h"
#include "world/coords.h"
#include "world/game.h"
#include "world/town_label.h"

namespace qv {

namespace {
// The number images: 30 by day, then the same lit by night.
constexpr int kNightNumbers = 30;
// The town name plates: one per name by day, then the same by night.
constexpr auto kTownNames = static_cast<int>(art::kTownNames.size());
constexpr double kNamePlateScale = 0.7;
constexpr double kBoardDrop = 1;
constexpr double kSlideSpeed = 10;
constexpr double kFadeSpeed = 0.1;

// The frame of a town's name plate, or none for a name number no plate carries.
int namePlateFrame(double szoveg, bool night) {
    if (!(szoveg >= 0 && szoveg < kTownNames)) return -1;
    return static_cast<int>(szoveg) + (night ? kTownNames : 0);
}

void slide(StationMenuLayout to, double& backdrop, double& levels, double& close) {
    backdrop = slideToward(backdrop, to.backdrop, kSlideSpeed);
    levels = slideToward(levels, to.levels, kSlideSpeed);
    close = slideToward(close, to.close, kSlideSpeed);
}
}  // namespace

void StationPanel::onCreate(Game&) {
    sprite = art::spr_station_empty;
    setMask(art::spr_station_empty);
    depth = kDepth;
    type = 1;
}

void StationPanel::onTimer(Game& game, int timer) {
    if (timer == Opened) menu = kOpen;
    if (timer == EndClose) {
        game.g.stationclicked = 0;
        clicked = 0;
    }
}

// One station panel at a time: a second one open would take every upgrade press as well and would stay stuck
// open once the first one's removal cleared the shared latch.
bool StationPanel::mayOpen(Game& game) const {
    const Globals& g = game.g;
    return clicked == 0 && noMapToolOn(g) && g.selected == 0 && g.clicked == 0 && g.stationclicked == 0 &&
           !game.openPanels.isOpen(WorldPanel::Garage);
}

bool stationSignAt(Game& game, Point world) { return game.room.at<StationPanel>(world) != nullptr; }

void StationPanel::onPointer(Game& game) {
    const Input& in = game.input;
    if (!releasedOnMap(game, Button::Right)) return;
    if (!collisionBox(game.sprites()).contains(in.world(0, game.view))) return;
    if (mayOpen(game)) {
        open(game);
    } else if (clicked == 1) {
        startClosing();
    }
}

void StationPanel::open(Game& game) {
    posy0 = kStationMenuClosed.backdrop;
    posy1 = kStationMenuClosed.levels;
    posclose = kStationMenuClosed.close;
    const Cell station = cellOfWorld({x, y + kHeightAboveCell});
    tablex = station.i;
    tabley = station.j;
    objx = x;
    objy = y;
    game.g.stationclicked = 1;
    clicked = 1;
    menu = kOpening;
    setTimer(Opened, kOpeningSteps);
    panelStamp_ = game.gestures.open();
}

void StationPanel::startClosing() {
    menu = kClosing;
    setTimer(EndClose, kClosingSteps);
}

void StationPanel::onStep(Game&) {
    if (menu == kOpening || menu == kOpen) slide(kStationMenuOpen, posy0, posy1, posclose);
    if (menu == kClosing) slide(kStationMenuClosed, posy0, posy1, posclose);
    if (menu == kOpen && fade <= 1) fade += kFadeSpeed;
    if (menu == kClosing && fade >= 0) fade -= kFadeSpeed;
}

// The board with the number goes down first; the name of the town seen nearest the sign lies over its middle. A
// board with no town at all (a damaged save) shows its number alone.
void StationPanel::drawWorld(Game& game, DrawList& out) {
    const bool night = game.g.daytime == 1;
    if (const auto row = stationRow(sorszam)) {
        const int number = static_cast<int>(*row) + (night ? kNightNumbers : 0);
        out.image(Layer::World, {.sprite = art::spr_station_empty, .frame = number, .x = x, .y = y + kBoardDrop,
                                 .depth = depth});
    }
    const TownLabel* town = townNamedNear(game, position());
    if (!town) return;
    const int plate = namePlateFrame(town->szoveg, night);
    if (plate < 0) return;
    out.image(Layer::World, {.sprite = art::spr_table_empty, .frame = plate, .x = x, .y = y, .depth = depth,
                             .xscale = kNamePlateScale, .yscale = kNamePlateScale});
}

void StationPanel::fields(FieldVisitor& v) {
    v.number({.save = "obj_sorszam_depth"}, depth);
    v.number({"sorszam", "obj_sorszam"}, sorszam);
    v.number({"type", "obj_type"}, type);
    // A load makes every panel closed.
    v.number({"clicked"}, clicked);
    v.number({"menu"}, menu);
    v.number({"posy0"}, posy0);
    v.number({"posy1"}, posy1);
    v.number({"posclose"}, posclose);
    v.number({"fade"}, fade);
    v.number({"tablex"}, tablex);
    v.number({"tabley"}, tabley);
    v.number({"objx"}, objx);
    v.number({"objy"}, objy);
}

}  // namespace qv
