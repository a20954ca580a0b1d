// Route editing by clicks: selecting a bus, picking its stops in the route editor, the bus panel's controls, and
// which of two overlapping panels a gesture belongs to.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "art/catalog.h"
#include "art/sounds.h"
#include "bus_fixture.h"
#include "buses/bus_selector.h"
#include "buses/route_marker.h"

namespace qv {
// Stops compared and shown as points; kept to this file.
static bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
static void PrintTo(Point p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }
}  // namespace qv

namespace qv::test {
namespace {

constexpr Cell kStationA{22, 25}, kStationB{24, 25}, kStationC{28, 25}, kStationD{30, 25}, kStationE{20, 25};
constexpr Cell kBusCell{26, 25};
constexpr Cell kPlainRoad{27, 25};

class RouteEditingTest : public BusTest {
protected:
    void SetUp() override {
        BusTest::SetUp();
        // The road in the middle of the screen, well away from the panel's controls at its bottom.
        h.centreViewOn({25, 25});
        layStraightRoad();
        clickButton(kStationButton);
        for (Cell c : {kStationA, kStationB, kStationC, kStationD, kStationE}) h.leftClickCell(c);
        clickButton(kStationButton);
        for (Cell c : {kStationA, kStationB, kStationC, kStationD, kStationE})
            ASSERT_TRUE(isStationBuilding(house(c))) << "a station on " << c.i << ", " << c.j;
    }

    BusSelector& selector() { return *h.game().room.first<BusSelector>(); }
    void click(const Circle& control) { h.leftClickScreen(control.centre); }
    void toggleEditor() { click(kRouteEditorControl); }
    void pickAll(std::initializer_list<Cell> cells) {
        for (Cell c : cells) h.leftClickCellInView(c);
    }
    // Selects the bus on its cell, opens the editor, picks the stations and closes the editor again.
    void editRoute(Bus& bus, std::initializer_list<Cell> picks) {
        if (bus.selected != 1) h.leftClickCell(cellOfGrid(bus.position()));
        toggleEditor();
        pickAll(picks);
        toggleEditor();
    }
    static std::vector<Point> route(const Bus& bus) {
        std::vector<Point> stops;
        for (int k = 1; k <= static_cast<int>(bus.localstops); ++k) stops.push_back(bus.stop(k));
        return stops;
    }
    static std::vector<Point> stopsAt(std::initializer_list<Cell> cells) {
        std::vector<Point> stops;
        for (Cell c : cells) stops.push_back(gridCentre(c));
        return stops;
    }
    bool drawn(SpriteId sprite, Point at) {
        for (const DrawCommand& d : h.game().draws.commands())
            if (d.kind == DrawKind::Image && d.sprite == sprite && d.x == at.x && d.y == at.y) return true;
        return false;
    }
};

// A click selects the bus nearest to the clicked cell's pick point (75i + 25, 75j + 15) when it lies within 50.
TEST_F(RouteEditingTest, SelectionReachesFiftyUnitsFromThePickPoint) {
    struct Case {
        const char* name;
        Point offset;
        bool selected;
    };
    // Up and to the left of the pick point, where the bus's picture does not reach the clicked cell's centre, so
    // the reach alone decides.
    const std::array<Case, 3> cases{
        {{"40 away", {-24, -32}, true}, {"exactly 50", {-30, -40}, true}, {"60 away", {-36, -48}, false}}};
    Bus& bus = placeBus(kBusCell);
    const Point pick{75.0 * kBusCell.i + 25, 75.0 * kBusCell.j + 15};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bus with no route stands still, so it can be put at an exact spot.
        bus.x = pick.x + c.offset.x;
        bus.y = pick.y + c.offset.y;
        ASSERT_FALSE(bus.picture(h.game().sprites()).contains(cellCentre(kBusCell)));
        h.leftClickCell(kBusCell);
        EXPECT_EQ(bus.selected, c.selected ? 1 : 0);
        EXPECT_EQ(h.g().selected, c.selected ? 1 : 0);
        EXPECT_EQ(bus.tint, c.selected ? kSelectedTint : kWhite);
        if (!c.selected) continue;
        click(kCloseControl);
        EXPECT_EQ(bus.selected, 0);
        EXPECT_EQ(bus.tint, kWhite);
        // The global flag follows ten steps later.
        EXPECT_EQ(h.g().selected, 1);
        h.step(10);
        EXPECT_EQ(h.g().selected, 0);
    }
}

TEST_F(RouteEditingTest, PicksExtendARouteAfterItsLastStop) {
    Bus& bus = placeBus(kBusCell);
    h.leftClickCell(kBusCell);
    toggleEditor();
    ASSERT_EQ(h.game().room.count<RouteMarker>(), 1);
    EXPECT_EQ(h.g().editable, 1);
    const int soundsBefore = h.audio().plays();
    pickAll({kStationA, kStationB, kStationC});
    EXPECT_EQ(h.audio().plays(), soundsBefore + 3);
    EXPECT_EQ(h.audio().last(), art::sd_click);
    toggleEditor();
    EXPECT_EQ(h.game().room.count<RouteMarker>(), 0);
    EXPECT_EQ(route(bus), stopsAt({kStationA, kStationB, kStationC}));
    EXPECT_EQ(bus.editable, 0);
    EXPECT_EQ(h.g().stopcount, 0);
    EXPECT_EQ(h.g().xxx, 0);

    // Reopened on three stops, two picks make five; a release on a plain road cell adds nothing.
    toggleEditor();
    EXPECT_EQ(h.g().stopcount, 3);
    pickAll({kPlainRoad, kStationD, kStationA});
    toggleEditor();
    EXPECT_EQ(route(bus), stopsAt({kStationA, kStationB, kStationC, kStationD, kStationA}));
}

TEST_F(RouteEditingTest, AOneStopRouteIsPickedAnewFromItsFirstStop) {
    Bus& bus = placeBus(kBusCell);
    editRoute(bus, {kStationA});
    ASSERT_EQ(route(bus), stopsAt({kStationA}));
    editRoute(bus, {kStationB, kStationC});
    EXPECT_EQ(route(bus), stopsAt({kStationB, kStationC}));
}

// Opening and closing the editor without a pick leaves the route exactly as it was.
TEST_F(RouteEditingTest, ClosingWithoutAPickKeepsTheRoute) {
    const std::vector<std::vector<Cell>> routes{{}, {kStationA}, {kStationA, kStationB, kStationC}};
    for (const std::vector<Cell>& r : routes) {
        SCOPED_TRACE(r.size());
        Bus& bus = placeBus(kBusCell);
        h.leftClickCell(kBusCell);
        toggleEditor();
        for (Cell c : r) h.leftClickCell(c);
        toggleEditor();
        const std::vector<Point> before = route(bus);
        toggleEditor();
        h.leftClickCell(kPlainRoad);
        toggleEditor();
        EXPECT_EQ(route(bus), before);
        EXPECT_EQ(bus.localstops, static_cast<double>(r.size()));
        click(kCloseControl);
        h.step(10);
        h.game().room.remove(bus);
        h.step();
    }
}

// The one-stop route kept by the editor is driven as one: after its arrival the bus takes stop 1 again, where a
// route left at no stops would send it after an unset stop 2 for ever.
TEST_F(RouteEditingTest, AKeptOneStopRouteIsStillDriven) {
    Bus& bus = placeBus(kBusCell);
    editRoute(bus, {kStationA});
    toggleEditor();
    toggleEditor();
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.pathPosition() == 1; })) << "the bus reaches its stop";
    h.step(400);
    EXPECT_EQ(bus.goal(), gridCentre(kStationA));
    EXPECT_EQ(bus.localstops, 1);
}

TEST_F(RouteEditingTest, EightPicksFillTheRoute) {
    Bus& bus = placeBus(kBusCell);
    h.leftClickCell(kBusCell);
    toggleEditor();
    // The same station may be picked again, also twice in a row.
    pickAll({kStationA, kStationB, kStationB, kStationC, kStationD, kStationE, kStationA, kStationC});
    EXPECT_EQ(h.g().stopcount, 8);
    EXPECT_TRUE(drawn(art::spr_maximumroute, {500, 134}));
    const int soundsBefore = h.audio().plays();
    h.leftClickCell(kStationD);
    EXPECT_EQ(h.g().stopcount, 8);
    // No pick and no click; the repair tool one of the picks switched on may say that it found no crack.
    EXPECT_TRUE(h.audio().plays() == soundsBefore || h.audio().last() == art::sd_refuse);
    RouteMarker& marker = *h.game().room.first<RouteMarker>();
    EXPECT_EQ(marker.position(), snapToCell({100, 100}));
    // The message blinks with a phase that flips every 60 steps.
    const double phase = marker.valts;
    h.step(60);
    EXPECT_NE(marker.valts, phase);
    toggleEditor();
    EXPECT_EQ(route(bus), stopsAt({kStationA, kStationB, kStationB, kStationC, kStationD, kStationE, kStationA,
                                   kStationC}));
    EXPECT_FALSE(drawn(art::spr_maximumroute, {500, 134}));
}

TEST_F(RouteEditingTest, TheCloseControlWaitsForTheEditorToClose) {
    Bus& bus = placeBus(kBusCell);
    h.leftClickCell(kBusCell);
    toggleEditor();
    click(kCloseControl);
    EXPECT_EQ(bus.selected, 1);
    toggleEditor();
    click(kCloseControl);
    EXPECT_EQ(bus.selected, 0);
}

// While a tool is on no bus can be selected, but the selected bus keeps its route-editor and return controls;
// its close control keeps the selection rules.
TEST_F(RouteEditingTest, AToolStopsSelectionButNotTheSelectedBusControls) {
    Bus& bus = placeBus(kBusCell);
    clickButton(kRoadButton);
    h.leftClickCell(kBusCell);
    EXPECT_EQ(bus.selected, 0);
    clickButton(kRoadButton);
    // The garage's and the stations' panels come later; their open latches are set the way they will set them.
    for (double Globals::*latch : {&Globals::clicked, &Globals::stationclicked}) {
        h.g().*latch = 1;
        h.leftClickCell(kBusCell);
        EXPECT_EQ(bus.selected, 0);
        h.g().*latch = 0;
    }
    h.leftClickCell(kBusCell);
    ASSERT_EQ(bus.selected, 1);
    clickButton(kRoadButton);
    toggleEditor();
    EXPECT_EQ(bus.editable, 1);
    toggleEditor();
    click(kCloseControl);
    EXPECT_EQ(bus.selected, 1);
    click(kReturnControl);
    EXPECT_EQ(bus.parking, 1);
}

TEST_F(RouteEditingTest, TheReturnControlSendsTheBusToParkWithTheGarageAsItsRoute) {
    Bus& bus = placeBus(kBusCell);
    editRoute(bus, {kStationA, kStationD, kStationC});
    ASSERT_TRUE(h.stepUntil(2000, [&] { return bus.pathPosition() > 0 && bus.pathPosition() < 1; }));
    click(kReturnControl);
    EXPECT_EQ(route(bus), std::vector<Point>{kGaragePoint});
    for (int k = 2; k <= kRouteStops; ++k) EXPECT_EQ(bus.stop(k), Point{}) << "stop " << k;
    EXPECT_EQ(bus.goal(), kGaragePoint);
    EXPECT_EQ(bus.startx, bus.x);
    EXPECT_EQ(bus.starty, bus.y);
    EXPECT_EQ(bus.timer(Bus::RouteTick), 30);
    EXPECT_EQ(bus.timer(Bus::PathRequest), 30);
    EXPECT_EQ(bus.servicesent, 1);
    EXPECT_EQ(bus.reached2, 100);
    EXPECT_EQ(bus.path, 0);
    EXPECT_EQ(bus.parking, 1);
    EXPECT_EQ(h.g().xxx, 0);
    EXPECT_EQ(h.g().yyy, 0);
    EXPECT_EQ(h.g().stopcount, 1);
}

// The service controls act only on a bus on its way: never while it stands at the start or the end of its path.
TEST_F(RouteEditingTest, ServiceControlsActOnlyWhileTheBusIsOnItsWay) {
    struct Case {
        const char* name;
        const Circle* control;
        double parking;
    };
    const std::array<Case, 2> cases{{{"service and park", &kServiceParkControl, 1},
                                     {"service and continue", &kServiceContinueControl, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bus& bus = placeBus(kBusCell);
        h.leftClickCell(kBusCell);
        click(*c.control);
        EXPECT_EQ(bus.servicesent, 0) << "standing at path position 0";
        editRoute(bus, {kStationD});
        ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.pathPosition() == 1; }));
        click(*c.control);
        EXPECT_EQ(bus.servicesent, 0) << "standing at its stop";
        editRoute(bus, {kStationE});
        ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.pathPosition() > 0 && bus.pathPosition() < 1; }));
        click(*c.control);
        EXPECT_EQ(bus.servicesent, 1);
        EXPECT_EQ(bus.goal(), kGaragePoint);
        EXPECT_EQ(bus.timer(Bus::RouteTick), 30);
        EXPECT_EQ(bus.timer(Bus::PathRequest), 30);
        EXPECT_EQ(bus.reached2, 100);
        EXPECT_EQ(bus.path, 0);
        EXPECT_EQ(bus.parking, c.parking);
        EXPECT_EQ(route(bus), stopsAt({kStationE})) << "the route stays";
        click(kCloseControl);
        h.step(10);
        h.game().room.remove(bus);
        h.step();
    }
}

// A release over the route-editor control closes the editor and picks nothing, though a station lies under it.
TEST_F(RouteEditingTest, AStationUnderAControlIsNoPick) {
    Bus& bus = placeBus(kBusCell);
    h.leftClickCell(kBusCell);
    toggleEditor();
    const Point station = cellCentre(kStationB);
    h.game().view.x = station.x - kRouteEditorControl.centre.x;
    h.game().view.y = station.y - kRouteEditorControl.centre.y;
    h.leftClickCell(kStationB);
    EXPECT_EQ(h.game().room.count<RouteMarker>(), 0) << "the control closed the editor";
    EXPECT_EQ(bus.localstops, 0);
}

// A panel opened over the bus panel, with one control where the return control is that acts on the press, as
// the fuel panel's buttons do.
class PressPanel : public Instance {
public:
    static constexpr std::array<HitArea, 1> kControls{Circle{kReturnControl.centre, 30}};
    const char* className() const override { return "PressPanel"; }
    void onCreate(Game& game) override { stamp_ = game.gestures.open(); }
    void drawScreen(Game& game, DrawList&) override {
        const Input& in = game.input;
        if (in.pressed(0, Button::Left) && contains(kControls[0], in.gui(0)) && game.gestures.owns(game, *this))
            ++presses;
        game.gestures.show(game, *this, stamp_, kControls);
    }
    int presses = 0;

private:
    long stamp_ = 0;
};

// One gesture acts on one panel: the panel opened last with a control under the press, for the press and its
// release, wherever the release comes.
TEST_F(RouteEditingTest, AGestureActsOnThePanelOpenedLastUnderThePress) {
    Bus& bus = placeBus(kBusCell);
    h.leftClickCell(kBusCell);
    PressPanel& over = h.game().room.create<PressPanel>(h.game(), 0, 0);
    h.step();
    click(kReturnControl);
    EXPECT_EQ(over.presses, 1);
    EXPECT_EQ(bus.parking, 0) << "the return control under it did not act";

    // Pressed on the later panel's control and released on the close control: the bus panel does not see it.
    h.pointerAtScreen(kReturnControl.centre);
    h.press(Button::Left);
    h.pointerAtScreen(kCloseControl.centre);
    h.release(Button::Left);
    EXPECT_EQ(over.presses, 2);
    EXPECT_EQ(bus.selected, 1);

    // A release whose press nobody saw goes to the panel on top under the release, not to the last gesture's.
    toggleEditor();
    toggleEditor();
    h.pointerAtScreen(kReturnControl.centre);
    h.release(Button::Left);
    EXPECT_EQ(bus.parking, 0);

    // Where the later panel has no control the bus panel takes the gesture.
    click(kCloseControl);
    EXPECT_EQ(bus.selected, 0);
    h.step(10);

    // Opened after the other panel, the bus panel is the one on top.
    h.leftClickCell(kBusCell);
    h.step();
    click(kReturnControl);
    EXPECT_EQ(bus.parking, 1);
    EXPECT_EQ(over.presses, 2);
}

}  // namespace
}  // namespace qv::test
