// A stand's bus by clicks: its route picked through the route editor from the garage, cleared again, and the
// engine start that sends it out from the garage point, also for a bus that parked itself.
#include <gtest/gtest.h>

#include <optional>

#include "art/catalog.h"
#include "buses/route_marker.h"
#include "garage/stand_bus.h"
#include "garage_fixture.h"
#include "world/cell_codes.h"
#include "world/world_tiles.h"

namespace qv {
static bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
}  // namespace qv

namespace qv::test {
namespace {

using namespace garage;

// A road from the garage point's cell eastward along row 29, with two stations on it.
constexpr Cell kGarageCell{21, 29};
constexpr Cell kStationA{24, 29}, kStationB{27, 29};

class StandBusTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        Game& game = h.game();
        game.dsroad.fill(0);
        game.dshouse.fill(-4);
        game.mproad.blockAll();
        clearRoadLayer(game);
        h.leftClickScreen(kRoadButton.centre);
        for (int i = kGarageCell.i; i <= 29; ++i) h.leftClickCell({i, kGarageCell.j});
        h.leftClickScreen(kRoadButton.centre);
        h.leftClickScreen(kStationButton.centre);
        for (Cell c : {kStationA, kStationB}) h.leftClickCell(c);
        h.leftClickScreen(kStationButton.centre);
        for (Cell c : {kStationA, kStationB})
            ASSERT_TRUE(isStationBuilding(game.dshouse.read(c.i, c.j))) << c.i << ", " << c.j;
    }

    // A bus bought into stand 1 and managed, its controls ready.
    Bus& boughtBus() {
        openGarage();
        Bus* bus = buy(1, 1);
        EXPECT_NE(bus, nullptr);
        waitForControls();
        h.step(5);  // the controls have faded in
        return *bus;
    }
    // Opens the editor with the add-path control, picks the stations and closes it with the same control.
    void routeFromGarage(std::initializer_list<Cell> picks) {
        click(kAddPathArea);
        ASSERT_TRUE(routeEditorOpen(game()));
        for (Cell c : picks) h.leftClickCellInView(c);
        click(kAddPathArea);
        ASSERT_FALSE(routeEditorOpen(game()));
    }
};

TEST_F(StandBusTest, AddPathPicksTheRouteInTheRouteEditorAndDeletePathClearsIt) {
    Bus& bus = boughtBus();
    EXPECT_DOUBLE_EQ(drawnImages(art::spr_deletepath_01).at(0).alpha, 0.3) << "dim without a first stop";
    EXPECT_DOUBLE_EQ(drawnImages(art::spr_enginestart_01).at(0).alpha, 0.3);
    click(kDeletePathArea);
    click(kEngineStartArea);
    EXPECT_EQ(g().empty1, 2) << "neither acts for a bus without a first stop";

    click(kAddPathArea);
    EXPECT_EQ(g().editable, 1);
    EXPECT_EQ(bus.editable, 1);
    h.step(1);
    EXPECT_EQ(drawnImages(art::spr_addpath_01).at(0).frame, 1);
    h.leftClickCellInView(kStationA);
    h.leftClickCellInView(kStationB);
    EXPECT_EQ(garage().menu, Managing) << "the picks act on no control of the panel";
    click(kAddPathArea);
    EXPECT_EQ(g().editable, 0);
    EXPECT_EQ(bus.localstops, 2);
    EXPECT_TRUE(bus.stop(1) == gridCentre(kStationA));
    EXPECT_TRUE(bus.stop(2) == gridCentre(kStationB));
    h.step(12);
    EXPECT_EQ(drawnImages(art::spr_destinations).size(), 8u) << "the managed bus's route markers";
    EXPECT_DOUBLE_EQ(drawnImages(art::spr_enginestart_01).at(0).alpha, 1);

    click(kDeletePathArea);
    EXPECT_EQ(bus.localstops, 0);
    for (int k = 1; k <= kRouteStops; ++k) EXPECT_TRUE(bus.stop(k) == Point{}) << "stop " << k;
    EXPECT_TRUE(bus.goal() == kGaragePoint);
    EXPECT_TRUE(bus.position() == standPoint(1)) << "it stays in its stand";
    EXPECT_EQ(g().empty1, 2);
}

TEST_F(StandBusTest, EngineStartPutsTheBusOnTheGaragePointFreesItsStandAndItDrivesItsRoute) {
    Bus& bus = boughtBus();
    routeFromGarage({kStationA, kStationB});
    click(kEngineStartArea);
    EXPECT_TRUE(bus.position() == kGaragePoint);
    EXPECT_EQ(g().empty1, 0);
    EXPECT_EQ(audio.starts(art::sd_bus), 1);
    EXPECT_EQ(bus.parking, 0);
    EXPECT_EQ(g().selected, 0);
    EXPECT_EQ(garage().menu, ManagingToStands);
    EXPECT_EQ(garage().selectedStand(), 0);
    h.step(11);
    EXPECT_EQ(garage().menu, Stands);
    EXPECT_EQ(garage().busInStand(game(), 1), nullptr);
    ASSERT_TRUE(h.stepUntil(3000, [&] { return bus.pathPosition() == 1 && cellOfGrid(bus.position()) == kStationA; }))
        << "the bus reaches its first stop";
}

TEST_F(StandBusTest, EngineStartWithTheEditorOpenClosesIt) {
    Bus& bus = boughtBus();
    routeFromGarage({kStationA});
    click(kAddPathArea);
    ASSERT_TRUE(routeEditorOpen(game()));
    click(kEngineStartArea);
    EXPECT_FALSE(routeEditorOpen(game()));
    EXPECT_EQ(bus.editable, 0);
    EXPECT_EQ(g().editable, 0);
    EXPECT_EQ(bus.localstops, 1);
}

// No road here leads to the fuel station, so the editor's note names the route; it stands clear above the garage
// panel that opened the editor, where it would lie under the panel, and back in its own place once the panel is shut.
TEST_F(StandBusTest, TheEditorsNoteStandsAboveTheGaragePanelThatOpenedIt) {
    boughtBus();
    click(kAddPathArea);
    h.leftClickCellInView(kStationA);
    h.step(1);
    const auto noteBox = [&]() -> std::optional<DrawCommand> {
        for (const DrawCommand& t : game().draws.commands())
            if (t.layer == Layer::Screen && t.kind == DrawKind::Text && t.text.starts_with("No road"))
                for (const DrawCommand& r : game().draws.commands())
                    if (r.layer == Layer::Screen && r.kind == DrawKind::Rect && r.depth == t.depth &&
                        r.x <= t.x && t.x <= r.x + r.w && r.y <= t.y && t.y <= r.y + r.h)
                        return r;
        return std::nullopt;
    };
    const std::optional<DrawCommand> above = noteBox();
    ASSERT_TRUE(above.has_value());
    const std::vector<DrawCommand> panel = drawnImages(art::spr_service_menu03);
    ASSERT_EQ(panel.size(), 1u);
    const double panelTop = panel[0].y - game().sprites()[static_cast<std::size_t>(art::spr_service_menu03)].originY;
    EXPECT_LE(above->y + above->h, panelTop);

    rightClickGarage();
    ASSERT_TRUE(h.stepUntil(120, [&] { return garage().clicked == 0; }));
    ASSERT_TRUE(routeEditorOpen(game()));
    h.step(1);
    const std::optional<DrawCommand> alone = noteBox();
    ASSERT_TRUE(alone.has_value());
    EXPECT_GT(alone->y, above->y) << "with the panel shut the note stands lower, just above the bus panel's place";
}

// The panel closed by a right release leaves the editor open for more picks; its close control closes both.
TEST_F(StandBusTest, ClosingByRightReleaseKeepsTheEditorOpenTheCloseControlClosesIt) {
    Bus& bus = boughtBus();
    click(kAddPathArea);
    rightClickGarage();
    h.step(31);
    EXPECT_EQ(garage().menu, Closed);
    ASSERT_TRUE(routeEditorOpen(game()));
    h.leftClickCell(kStationB);
    EXPECT_EQ(bus.localstops, 1);
    openGarage();
    clickClose(kCloseInRow);
    EXPECT_FALSE(routeEditorOpen(game()));
    EXPECT_EQ(bus.editable, 0);
}

// A bus that parked itself keeps path position 1 and its `reached`; the garage point then counts as the arrival
// at stop `reached` + 1. Where that lies beyond the route, the lap starts over at stop 1 rather than heading for
// an unset stop and coming back to the stand for ever.
TEST_F(StandBusTest, ASelfParkedBusDrivesOnFromTheStopAfterTheGaragePointOrFromItsFirst) {
    struct Case {
        double reached;
        Cell firstStation;
    };
    for (const Case c : {Case{0, kStationB}, Case{1, kStationA}, Case{2, kStationA}, Case{5, kStationA}}) {
        Bus& bus = boughtBus();
        routeFromGarage({kStationA, kStationB});
        bus.parking = 2;  // parked by itself, as the garage point's parking leaves it
        bus.setPathPosition(1);
        bus.reached = c.reached;
        click(kEngineStartArea);
        bool backInAStand = false;
        const bool arrived = h.stepUntil(3000, [&] {
            backInAStand = backInAStand || bus.x < 0;
            return bus.pathPosition() == 1 && !(bus.position() == kGaragePoint);
        });
        EXPECT_TRUE(arrived) << "reached " << c.reached;
        EXPECT_FALSE(backInAStand) << "reached " << c.reached;
        EXPECT_EQ(cellOfGrid(bus.position()), c.firstStation) << "reached " << c.reached;
        game().room.remove(bus);
        clickClose(kCloseInRow);
        h.step(31);
    }
}

}  // namespace
}  // namespace qv::test
