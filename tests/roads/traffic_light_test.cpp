#include <algorithm>
#include <optional>
#include <string>

#include "art/catalog.h"
#include "art/sounds.h"
#include "map_tools_fixture.h"

namespace qv::test {
namespace {

class TrafficLightTest : public MapToolsTest {
protected:
    std::string zone(const TrafficLight& l) { return art::kSprites[static_cast<std::size_t>(l.mask())].name; }
    TrafficLight& teeLight() {
        layTee();
        placeLight(kMid);
        TrafficLight* l = lightOn(kMid);
        EXPECT_NE(l, nullptr);
        return *l;
    }
};

// Road codes are written straight into the grid: every shape, each on a cell of its own.
TEST_F(TrafficLightTest, OnlyJunctionsTakeALight) {
    const auto cellOf = [](int code) { return Cell{4 + 2 * code, 10}; };
    for (int code = 1; code <= 16; ++code) h.game().dsroad.write(cellOf(code).i, cellOf(code).j, code);
    for (int code = 1; code <= 16; ++code) placeLight(cellOf(code));
    h.step();
    const std::array<std::pair<int, int>, 5> junctions{{{15, 1}, {8, 2}, {12, 3}, {14, 4}, {16, 5}}};
    EXPECT_EQ(lights(), 5);
    for (const auto& [code, variant] : junctions) {
        const TrafficLight* l = lightOn(cellOf(code));
        ASSERT_NE(l, nullptr) << code;
        EXPECT_EQ(l->variant(), variant);
        EXPECT_DOUBLE_EQ(l->x, gridCentre(cellOf(code)).x);
        EXPECT_DOUBLE_EQ(l->y, gridCentre(cellOf(code)).y);
    }
}

TEST_F(TrafficLightTest, PlacingPlaysTheLightSoundOnlyOnJunctions) {
    layTee();
    placeLight(kUp);
    const int before = h.audio().plays();
    placeLight(kMid);
    EXPECT_EQ(h.audio().plays(), before + 1);
    EXPECT_EQ(h.audio().last(), art::sd_tl);
}

// However far apart the two were placed, and so whatever zone the first presents (new, phase 2, phase 1,
// off), the newcomer's zone meets it and one light is left: the newcomer, as the first light to look gives way.
TEST_F(TrafficLightTest, ASecondLightOnTheCellLeavesOne) {
    layTee();
    for (const int gap : {0, 20, 700, -1}) {
        if (gap < 0) h.g().on = 0;
        placeLight(kMid);
        h.step(gap < 0 ? 1 : gap);
        int newestBefore = 0;
        h.game().room.each<TrafficLight>([&](const TrafficLight& l) { newestBefore = std::max(newestBefore, l.id()); });
        placeLight(kMid);
        h.step();
        EXPECT_EQ(lights(), 1) << gap;
        ASSERT_NE(lightOn(kMid), nullptr) << gap;
        EXPECT_GT(lightOn(kMid)->id(), newestBefore) << gap;
    }
}

// A fourth arm, a lost arm or the road itself gone: the light is gone at the next step, never changing variant.
TEST_F(TrafficLightTest, AChangedJunctionRemovesItsLight) {
    struct Case {
        Cell cell;
        bool lay;  // with the road tool: left release lays, right release removes
        double roadAfter;
    };
    layTee();
    for (const Case c : {Case{kDown, true, 16}, Case{kRight, false, 13}, Case{kMid, false, 0}}) {
        placeLight(kMid);
        ASSERT_EQ(lights(), 1);
        clickButton(kRoadButton);
        c.lay ? h.leftClickCell(c.cell) : h.rightClickCell(c.cell);
        EXPECT_EQ(road(kMid), c.roadAfter);
        EXPECT_EQ(lights(), 0) << c.roadAfter;
        c.lay ? h.rightClickCell(c.cell) : h.leftClickCell(c.cell);  // the T again for the next case
        ASSERT_EQ(road(kMid), 15);
    }
}

TEST_F(TrafficLightTest, FollowsTheTimeline) {
    struct Row {
        int step;
        double phase;
        const char* zone;
        double frame;
    };
    constexpr std::array<Row, 9> rows{{{0, 1, "spr_cell", 0},
                                       {15, 2, "spr_traffic_stop_01", 0},
                                       {615, 1, "spr_traffic_stop_02", 0},
                                       {630, 1, "spr_traffic_stop_02", 1},
                                       {660, 1, "spr_traffic_stop_02", 2},
                                       {1215, 2, "spr_traffic_stop_01", 2},
                                       {1230, 2, "spr_traffic_stop_01", 3},
                                       {1260, 2, "spr_traffic_stop_01", 0},
                                       {1815, 1, "spr_traffic_stop_02", 0}}};
    TrafficLight& l = teeLight();  // created in the step the click ended with: step 0
    const auto shows = [&](const Row& r) { return l.forgalom == r.phase && zone(l) == r.zone && l.irany == r.frame; };
    int now = 0;
    for (const Row& r : rows) {
        if (r.step > now) {
            h.step(r.step - now - 1);
            EXPECT_FALSE(shows(r)) << "already one step before " << r.step;
            h.step();
            now = r.step;
        }
        EXPECT_EQ(l.forgalom, r.phase) << r.step;
        EXPECT_EQ(zone(l), r.zone) << r.step;
        EXPECT_EQ(l.irany, r.frame) << r.step;
    }
}

TEST_F(TrafficLightTest, DrawsItsLampFrameByDayAndNight) {
    TrafficLight& l = teeLight();
    h.step(660);
    const auto lamp = [&]() -> const DrawCommand* {
        for (const DrawCommand& d : h.game().draws.commands())
            if (d.sprite == art::spr_traffic_lights_01) return &d;
        return nullptr;
    };
    ASSERT_NE(lamp(), nullptr);
    EXPECT_EQ(lamp()->frame, 2);
    EXPECT_DOUBLE_EQ(lamp()->x, l.x - l.y + 3755);
    EXPECT_DOUBLE_EQ(lamp()->y, (l.x + l.y) / 2 - 53);
    EXPECT_DOUBLE_EQ(lamp()->depth, -108);
    h.g().daytime = 1;
    h.step();
    EXPECT_EQ(lamp()->frame, 8);
}

TEST_F(TrafficLightTest, SwitchedOffItBlinksAndResetPutsItBackInPhase1) {
    TrafficLight& l = teeLight();
    h.step(40);
    h.g().on = 0;  // the settings bar's switch
    h.step();
    EXPECT_EQ(l.forgalom, 0);
    EXPECT_EQ(zone(l), "spr_traffic_stop_03");
    // Timer 0 still waits out its 30-step beat once, then blinks every 60 steps.
    ASSERT_TRUE(h.stepUntil(60, [&] { return l.irany == 5; }));
    for (const double next : {4.0, 5.0, 4.0}) {
        h.step(59);
        EXPECT_NE(l.irany, next);
        h.step();
        EXPECT_EQ(l.irany, next);
    }
    h.step(600);  // phase switches change nothing while off
    EXPECT_EQ(l.forgalom, 0);

    h.g().on = 1;
    resetAllLights(h.game());
    EXPECT_EQ(l.irany, 0);
    EXPECT_EQ(l.forgalom, 1);
    const double untilSwitch = l.timer(TrafficLight::kPhaseTimer);
    h.step(static_cast<int>(untilSwitch) - 1);
    EXPECT_EQ(zone(l), "spr_traffic_stop_03");
    h.step();
    EXPECT_EQ(l.forgalom, 2);
    EXPECT_EQ(zone(l), "spr_traffic_stop_01");
}

// Zones stay inside their cell, so lights of one variant on neighbouring junctions both stay.
TEST_F(TrafficLightTest, NeighbouringCrossingsKeepTheirLights) {
    layRoad({kMid, kUp, kLeft, kRight, kDown, {24, 24}, {23, 25}, {24, 26}, {26, 26}, {25, 27}});
    ASSERT_EQ(road(kMid), 16);
    ASSERT_EQ(road(kLeft), 16);
    ASSERT_EQ(road(kDown), 16);
    placeLight(kMid);
    h.step(10);
    placeLight(kLeft);
    placeLight(kDown);
    for (int k = 0; k < 4; ++k) {
        h.step(300);
        EXPECT_EQ(lights(), 3);
    }
}

// A keep-right bus box (30 long, 20 wide, right of its line) driven through a light's cell along each lane:
// a held lane meets the zone only before the cell, every other lane never.
struct Lane {
    const char* name;
    Point heading;
};
constexpr std::array<Lane, 4> kLanes{{{"+x", {1, 0}}, {"-y", {0, -1}}, {"-x", {-1, 0}}, {"+y", {0, 1}}}};

// Where along the lane (0 = the cell centre, negative before it) the bus is first held, if anywhere.
std::optional<double> firstHeld(const Box& zone, Point centre, const Lane& lane, double lookAhead) {
    const Point right{-lane.heading.y, lane.heading.x};
    for (double s = -150; s <= 150; s += 0.5) {
        const Point p{centre.x - 0.5 + s * lane.heading.x, centre.y - 0.5 + s * lane.heading.y};
        const auto corner = [&](double along, double across) {
            return Point{p.x + along * lane.heading.x + across * right.x, p.y + along * lane.heading.y + across * right.y};
        };
        const Point a = corner(-15 + lookAhead, 0), b = corner(15 + lookAhead, 20);
        const Box ahead{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        if (ahead.overlaps(zone)) return s;
    }
    return std::nullopt;
}

TEST_F(TrafficLightTest, EachPhaseHoldsOneEntryBeforeTheJunctionAndLetsTheRestPass) {
    struct Case {
        double forgalom;
        const char* held;
    };
    TrafficLight& l = teeLight();
    for (const Case c : {Case{2, "+y"}, Case{1, "+x"}, Case{0, ""}}) {
        if (c.forgalom == 0) h.g().on = 0;
        ASSERT_TRUE(h.stepUntil(1300, [&] { return l.forgalom == c.forgalom && zone(l) != "spr_cell"; }));
        const Box zoneBox = l.collisionBox(h.game().sprites());
        for (const Lane& lane : kLanes)
            for (const double lookAhead : {25.0, 30.0, 35.0}) {
                const std::optional<double> held = firstHeld(zoneBox, l.position(), lane, lookAhead);
                if (std::string(lane.name) == c.held) {
                    ASSERT_TRUE(held.has_value()) << lane.name;
                    EXPECT_LE(*held + 15, -37.5) << lane.name << " is held inside the junction";
                } else {
                    EXPECT_FALSE(held.has_value()) << "phase " << c.forgalom << " holds " << lane.name;
                }
            }
    }
}

}  // namespace
}  // namespace qv::test
