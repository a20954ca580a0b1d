// The station tool: which road cells take a station and in which orientation, what one placement makes and
// binds to its registry row, the blocked marks, the 30-station limit, and the tiles laid after every release.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <array>
#include <string>

#include "art/catalog.h"
#include "art/sounds.h"
#include "station_fixture.h"
#include "world/town_label.h"
#include "world/world_tiles.h"

namespace qv::test {
namespace {

using PlacementTest = StationTest;

TEST_F(PlacementTest, AStraightRoadTakesTheStationOfItsDirectionBoundToTheNextRow) {
    struct Case {
        Cell cell;
        bool upDown;
        double shape;
        double building;
        const char* stationClass;
    };
    const std::array<Case, 2> cases{{{{25, 25}, true, 10, 11000, "StationA"}, {{12, 30}, false, 7, 11001, "StationB"}}};
    const double money = h.g().money;
    for (std::size_t r = 0; r < cases.size(); ++r) {
        const Case& k = cases[r];
        SCOPED_TRACE(k.stationClass);
        const Cell c = k.cell;
        if (k.upDown) layUpDown(c);
        else layLeftRight(c);
        // Houses beside the road do not keep a station away.
        setHouse({c.i - 1, c.j - 1}, 1010);
        setHouse({c.i + 1, c.j + 1}, 2060);
        ASSERT_EQ(road(c), k.shape);
        placeStation(c);
        clickButton(kStationButton);

        EXPECT_EQ(house(c), k.building);
        Station* station = stationOn(c);
        ASSERT_NE(station, nullptr);
        EXPECT_STREQ(station->className(), k.stationClass);
        EXPECT_EQ(station->stationszam, static_cast<double>(r));
        // Made at the cell's grid-space centre, the station then keeps that point's world snap.
        const Point snapped = snapToCell(gridCentre(c));
        EXPECT_EQ(station->x, snapped.x);
        EXPECT_EQ(station->y, snapped.y);
        const std::array<double, kStationCols> expectedRow{c.i - 1.0, c.j - 1.0, 1, 0, 50};
        EXPECT_EQ(row(static_cast<int>(r)), expectedRow);

        StationPanel* sign = signOfRow(static_cast<double>(r));
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->x, cellCentre(c).x);
        EXPECT_EQ(sign->y, cellCentre(c).y - 75);
        EXPECT_EQ(sign->type, 1);
        EXPECT_EQ(h.g().stationcounter, static_cast<double>(r + 1));
        EXPECT_EQ(h.g().stationlistnumber, static_cast<double>(r + 1)) << "the next free row";
    }
    EXPECT_EQ(h.g().money, money) << "stations are free";
}

TEST_F(PlacementTest, EndPiecesTakeStationsLonePiecesBendsTeesAndCrossingsDoNot) {
    struct Case {
        const char* name;
        std::vector<Cell> road;  // around the site at (0, 0)
        double building;         // 1 (road) when nothing may stand there
    };
    const std::array<Case, 8> cases{{
        {"end 2", {{0, 0}, {0, 1}}, 11000},
        {"end 9", {{0, -1}, {0, 0}}, 11000},
        {"end 3", {{0, 0}, {1, 0}}, 11001},
        {"end 5", {{-1, 0}, {0, 0}}, 11001},
        {"lone piece", {{0, 0}}, 1},
        {"bend", {{0, -1}, {0, 0}, {1, 0}}, 1},
        {"T", {{0, -1}, {0, 0}, {-1, 0}, {1, 0}}, 1},
        {"crossing", {{0, -1}, {0, 0}, {-1, 0}, {1, 0}, {0, 1}}, 1},
    }};
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].name);
        const Cell site{6 + 10 * static_cast<int>(k % 4), 12 + 14 * static_cast<int>(k / 4)};
        clickButton(kRoadButton);
        for (Cell d : cases[k].road) clickCell({site.i + d.i, site.j + d.j});
        clickButton(kRoadButton);
        const int stations = game().room.count<Station>();
        placeStation(site);
        clickButton(kStationButton);
        EXPECT_EQ(house(site), cases[k].building);
        EXPECT_EQ(game().room.count<Station>(), stations + (cases[k].building == 1 ? 0 : 1));
    }
}

TEST_F(PlacementTest, OnlyAPlainRoadCellInsideTheBoardTakesAStation) {
    // Road with a house on the same cell, as some town streets have.
    const Cell housed{20, 20};
    layUpDown(housed);
    setHouse(housed, 1050);
    // A straight piece on the board's edge column: its left neighbours lie off the board.
    const Cell border{0, 11};
    layUpDown(border);
    ASSERT_EQ(road(border), 10);
    const Cell bare{30, 30};

    for (const Cell c : {housed, border, bare}) placeStation(c);
    EXPECT_EQ(game().room.count<Station>(), 0);
    EXPECT_EQ(game().room.count<StationPanel>(), 0);
    EXPECT_EQ(game().room.count<CannotNotice>(), 0) << "cells off the board are marked nowhere";
    EXPECT_EQ(house(housed), 1050);
    EXPECT_EQ(house(border), 1);
    EXPECT_EQ(h.g().stationcounter, 0);
}

// A station at the end of one street blocks a new one at the end of another street, corner to corner: the
// tool marks the existing station for 180 steps and builds nothing.
TEST_F(PlacementTest, StationsNeverTouchNotEvenAtACorner) {
    const Cell first{15, 15};
    layLine({15, 13}, 0, 1, 3);
    placeStation(first);
    ASSERT_NE(stationOn(first), nullptr);
    clickButton(kStationButton);
    const Cell corner{16, 16};
    layLine(corner, 0, 1, 3);
    ASSERT_EQ(road(corner), 2);

    placeStation(corner);
    EXPECT_EQ(house(corner), 1);
    EXPECT_EQ(game().room.count<Station>(), 1);
    const std::vector<CannotNotice*> marks = all<CannotNotice>();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->position().x, cellCentre(first).x);
    EXPECT_EQ(marks[0]->position().y, cellCentre(first).y);
    EXPECT_EQ(marks[0]->sprite, art::spr_cannot);
    const std::vector<DrawCommand> drawn = drawnImages(art::spr_cannot);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].alpha, 0.6);
    EXPECT_EQ(drawn[0].colour, kWhite);

    h.step(179);
    EXPECT_EQ(game().room.count<CannotNotice>(), 1);
    h.step();
    EXPECT_EQ(game().room.count<CannotNotice>(), 0) << "a mark lives 180 steps";
}

// Station buildings and the cells large ones cover get a mark each, in rows from the back; other codes of the
// neighbourhood (a reserved cell here) get none.
TEST_F(PlacementTest, EveryStationCellAroundIsMarkedInOrder) {
    const Cell c{25, 25};
    layUpDown(c);
    setHouse({24, 24}, 14100);
    setHouse({26, 24}, 11001);
    setHouse({26, 25}, 16001);
    setHouse({24, 26}, 9999);
    placeStation(c);
    EXPECT_EQ(game().room.count<Station>(), 0);
    std::vector<Point> marked;
    for (const CannotNotice* n : all<CannotNotice>()) marked.push_back(n->position());
    const std::array<Cell, 3> expected{{{24, 24}, {26, 24}, {26, 25}}};
    ASSERT_EQ(marked.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(marked[k].x, cellCentre(expected[k]).x) << k;
        EXPECT_EQ(marked[k].y, cellCentre(expected[k]).y) << k;
    }
}

// Switching the tool off with a click on its own button builds nothing on the world cell under that button.
TEST_F(PlacementTest, AReleaseOverTheSideButtonPlacesNothingUnderIt) {
    h.pointerAtScreen(kStationButton.centre);
    h.step();
    const Cell under = cellOfWorld(game().input.world(0, game().view));
    ASSERT_TRUE(onBoard(under.i, under.j));
    // Laid by clicks, this road would work the button; it goes straight into the grids.
    for (int dj = -1; dj <= 1; ++dj) {
        game().dsroad.write(under.i, under.j + dj, dj == 0 ? 10 : (dj < 0 ? 2 : 9));
        setHouse({under.i, under.j + dj}, 1);
    }
    clickButton(kStationButton);
    ASSERT_EQ(h.g().newstation, 1);
    clickButton(kStationButton);
    EXPECT_EQ(h.g().newstation, 0);
    EXPECT_EQ(stationOn(under), nullptr);
}

// A house written straight into the grid shows after any release of the tool, and the roads are not laid twice.
TEST_F(PlacementTest, EveryReleaseLaysTheMapAgainOnce) {
    layUpDown({25, 25});
    const int roads = roadTiles();
    setHouse({10, 10}, 1010);
    const auto houseTiles = [&] {
        int n = 0;
        for (const Tile& t : game().tiles.tilesAt(cellDepth({10, 10}))) n += t.sprite == art::spr_house_1010 ? 1 : 0;
        return n;
    };
    ASSERT_EQ(houseTiles(), 0);
    placeStation({40, 40});  // free land: nothing is built
    EXPECT_EQ(houseTiles(), 1);
    placeStation({25, 25});
    placeStation({40, 40});
    EXPECT_EQ(houseTiles(), 1);
    EXPECT_EQ(roadTiles(), roads);
    const bool stationTile = std::ranges::any_of(game().tiles.tilesAt(cellDepth({25, 25})), [](const Tile& t) {
        return t.sprite == art::spr_station_11000;
    });
    EXPECT_TRUE(stationTile);
}

TEST_F(PlacementTest, ANewStationPlaysItsSoundARefusalOnlyTheRefusalsOwn) {
    layUpDown({25, 25});
    clickButton(kStationButton);
    const int plays = h.audio().plays();
    clickCell({40, 40});
    EXPECT_EQ(h.audio().plays(), plays + 1);
    EXPECT_EQ(h.audio().last(), art::sd_refuse);
    clickCell({25, 25});
    EXPECT_EQ(h.audio().plays(), plays + 2);
    EXPECT_EQ(h.audio().last(), art::sd_newstation);
}

// The sign shows the station's number and, over it, the name of the town seen nearest, in the day or night
// look. Here (seed 7) two labels stack by the sign, and the one drawn on top is not the nearest.
TEST_F(PlacementTest, TheSignCarriesTheNumberAndTheNameOfTheTownSeenNearest) {
    const Cell c{25, 25};
    layUpDown(c);
    placeStation(c);
    const StationPanel* sign = signOfRow(0);
    ASSERT_NE(sign, nullptr);
    const TownLabel* town = townNamedNear(game(), sign->position());
    ASSERT_NE(town, nullptr);
    const TownLabel* nearest = game().room.nearest<TownLabel>(sign->position());
    EXPECT_NE(town, nearest);
    EXPECT_LT(std::abs(town->x - nearest->x), 160);
    EXPECT_LT(std::abs(town->y - nearest->y), 36);
    for (const double daytime : {0.0, 1.0}) {
        h.g().daytime = daytime;
        h.step();
        const std::vector<DrawCommand> numbers = drawnImages(art::spr_station_empty);
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(numbers[0].frame, daytime == 0 ? 0 : 30);
        EXPECT_EQ(numbers[0].x, sign->x);
        EXPECT_EQ(numbers[0].y, sign->y + 1);
        std::vector<DrawCommand> names;
        for (const DrawCommand& d : drawnImages(art::spr_table_empty))
            if (d.x == sign->x && d.y == sign->y) names.push_back(d);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].frame, static_cast<int>(town->szoveg) + (daytime == 0 ? 0 : 40));
        EXPECT_EQ(names[0].xscale, 0.7);
    }
}

class StationLimitTest : public StationTest {
protected:
    // Thirty stations, every other cell of two long streets.
    void SetUp() override {
        StationTest::SetUp();
        layLine({10, 1}, 0, 1, 40);
        layLine({30, 1}, 0, 1, 40);
        clickButton(kStationButton);
        for (int k = 0; k < 30; ++k) clickCell({k < 15 ? 10 : 30, 2 + 2 * (k % 15)});
        h.step();
    }
    bool limitShown(int frame) {
        for (const DrawCommand& d : drawnImages(art::spr_maximum))
            if (d.layer == Layer::Screen && d.x == 500 && d.y == 134 && d.frame == frame) return true;
        return false;
    }
    StationPlacer& placer() { return *game().room.first<StationPlacer>(); }

    static constexpr Cell kSpare{30, 34};
};

TEST_F(StationLimitTest, AtThirtyThePlacerLeavesTheBoardAndTheNoticeBlinks) {
    ASSERT_EQ(game().room.count<StationPanel>(), 30);
    EXPECT_EQ(placer().allstations, 30);
    EXPECT_EQ(h.g().stationlistnumber, 30) << "no free row; the raised value stays";
    h.pointerAtWorld(cellCentre(kSpare));
    h.step();
    EXPECT_EQ(placer().position().x, snapToCell({100, 100}).x);
    EXPECT_EQ(placer().position().y, snapToCell({100, 100}).y);
    h.leftClick();
    EXPECT_EQ(house(kSpare), 1);
    EXPECT_EQ(game().room.count<Station>(), 30);

    const int phase = static_cast<int>(placer().valts);
    EXPECT_TRUE(limitShown(phase));
    EXPECT_TRUE(h.stepUntil(61, [&] { return limitShown(1 - phase); })) << "the notice blinks every 60 steps";
}

// What the station panel's remove button will do is done here by hand: the row is freed, the objects go.
TEST_F(StationLimitTest, AfterARemovalTheFreedRowIsTakenAgain) {
    StationPanel* sign = signOfRow(3);
    ASSERT_NE(sign, nullptr);
    for (Station* s : all<Station>())
        if (s->stationszam == 3) game().room.remove(*s);
    game().room.remove(*sign);
    const Cell freed{10, 8};
    game().dshouse.write(freed.i, freed.j, 1);
    row(3) = {};
    h.step();
    EXPECT_EQ(placer().allstations, 29);
    EXPECT_FALSE(limitShown(0) || limitShown(1));

    clickCell(kSpare);
    Station* again = stationOn(kSpare);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->stationszam, 3);
    EXPECT_NE(signOfRow(3), nullptr);
    EXPECT_EQ(h.g().stationcounter, 31) << "placements are counted, removals are not";
}

}  // namespace
}  // namespace qv::test
