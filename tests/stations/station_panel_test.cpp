// The station panel, driven by clicks: a right release on a sign opens it and every latch that keeps it shut,
// the slide and what it draws, the five upgrades with their prices and cell codes, the refusals, the removal
// that gives the cells and the registry row back, and a sign with no town to name.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "art/catalog.h"
#include "art/sounds.h"
#include "buses/bus_selector.h"
#include "platform/fields.h"
#include "station_fixture.h"
#include "stations/station_menu.h"
#include "world/town_label.h"

namespace qv::test {
namespace {

Point centreOf(const HitArea& area) {
    if (const auto* c = std::get_if<Circle>(&area)) return c->centre;
    const auto& r = std::get<ScreenRect>(area);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class StationPanelTest : public StationTest {
protected:
    static constexpr Cell kSite{14, 36};
    static constexpr double kStartMoney = 3000000;

    // A road along the up-down axis from two cells before the site to one after it, so that the cell before
    // the station is a straight piece, and an orientation-A station on the site; the tool is off again.
    StationPanel& placeA(Cell c) {
        layLine({c.i, c.j - 2}, 0, 1, 4);
        return placeWithTool(c);
    }
    // The same along the left-right axis, orientation B.
    StationPanel& placeB(Cell c) {
        layLine({c.i - 1, c.j}, 1, 0, 4);
        return placeWithTool(c);
    }
    StationPanel& placeWithTool(Cell c) {
        placeStation(c);
        clickButton(kStationButton);
        StationPanel* sign = signOn(c);
        EXPECT_NE(sign, nullptr);
        return *sign;
    }
    StationPanel* signOn(Cell c) {
        for (StationPanel* p : all<StationPanel>())
            if (p->x == cellCentre(c).x && p->y == cellCentre(c).y - StationPanel::kHeightAboveCell) return p;
        return nullptr;
    }

    void rightClickSign(const StationPanel& sign) {
        h.pointerAtWorld(sign.position());
        h.rightClick();
    }
    // Opens the panel and waits until it has slid up.
    void openPanel(const StationPanel& sign) {
        rightClickSign(sign);
        h.step(static_cast<int>(StationPanel::kOpeningSteps));
    }
    void closePanel(const StationPanel& sign) {
        rightClickSign(sign);
        h.step(static_cast<int>(StationPanel::kClosingSteps));
    }
    // Road laid cell by cell with the road tool, which is then switched off again.
    void layRoad(const std::vector<Cell>& cells) {
        clickButton(kRoadButton);
        for (Cell c : cells) clickCell(c);
        clickButton(kRoadButton);
    }
    void press(const HitArea& control) { h.leftClickScreen(centreOf(control)); }
    void pressUpgrade(int k) { press(kStationUpgradeButtons[static_cast<std::size_t>(k - 1)].button); }

    static Cell at(Cell c, int di, int dj) { return {c.i + di, c.j + dj}; }
    std::vector<DrawCommand> screenImages(SpriteId sprite) {
        std::vector<DrawCommand> found;
        for (const DrawCommand& d : drawnImages(sprite))
            if (d.layer == Layer::Screen) found.push_back(d);
        return found;
    }
    std::vector<std::string> screenTexts() {
        std::vector<std::string> found;
        for (const DrawCommand& d : game().draws.commands())
            if (d.layer == Layer::Screen && d.kind == DrawKind::Text) found.push_back(d.text);
        return found;
    }
    int notices() { return game().room.count<CannotNotice>(); }
    bool noticeOver(Cell c) {
        for (CannotNotice* n : all<CannotNotice>())
            if (n->x == cellCentre(c).x && n->y == cellCentre(c).y) return true;
        return false;
    }
};

TEST_F(StationPanelTest, ARightReleaseOnTheSignOpensThePanelWhichSlidesUpAndClosesAgain) {
    enum class Close { SignAgain, CloseControl };
    for (const Close how : {Close::SignAgain, Close::CloseControl}) {
        SCOPED_TRACE(how == Close::SignAgain ? "closed on the sign" : "closed with the close control");
        StationPanel& sign = how == Close::SignAgain ? placeA(kSite) : placeB({12, 30});
        const Cell cell = how == Close::SignAgain ? kSite : Cell{12, 30};
        // Beside the sign's board a right release opens nothing.
        h.pointerAtWorld({sign.x + 70, sign.y});
        h.rightClick();
        EXPECT_EQ(sign.clicked, 0);

        rightClickSign(sign);
        EXPECT_EQ(sign.clicked, 1);
        EXPECT_EQ(h.g().stationclicked, 1);
        EXPECT_EQ(sign.menu, StationPanel::kOpening);
        EXPECT_EQ(sign.tablex, cell.i);
        EXPECT_EQ(sign.tabley, cell.j);
        EXPECT_EQ(sign.objx, sign.x);
        EXPECT_EQ(sign.objy, sign.y);
        EXPECT_EQ(h.g().clicked, 0) << "a station panel keeps its own shared latch";
        ASSERT_EQ(screenImages(art::spr_stationmenu_01).size(), 1u);
        EXPECT_GT(screenImages(art::spr_stationmenu_01)[0].y, 1000) << "it starts below the screen";

        h.step(static_cast<int>(StationPanel::kOpeningSteps));
        EXPECT_EQ(sign.menu, StationPanel::kOpen);
        EXPECT_EQ(sign.posy0, kStationMenuOpen.backdrop);
        EXPECT_EQ(sign.posy1, kStationMenuOpen.levels);
        EXPECT_EQ(sign.posclose, kStationMenuOpen.close);
        h.step(12);
        EXPECT_GT(sign.fade, 1) << "the buttons have faded in";
        const std::vector<DrawCommand> backdrop = screenImages(art::spr_stationmenu_01);
        ASSERT_EQ(backdrop.size(), 1u);
        EXPECT_EQ(backdrop[0].x, 512);
        EXPECT_EQ(backdrop[0].y, 640);
        const std::vector<DrawCommand> close = screenImages(art::spr_close);
        ASSERT_EQ(close.size(), 1u);
        EXPECT_EQ(close[0].x, 953);
        EXPECT_EQ(close[0].y, 530);

        if (how == Close::SignAgain) rightClickSign(sign);
        else press(kStationMenuClose);
        EXPECT_EQ(sign.menu, StationPanel::kClosing);
        EXPECT_EQ(h.g().stationclicked, 1) << "closing still holds the latch";
        h.step(static_cast<int>(StationPanel::kClosingSteps));
        EXPECT_EQ(sign.clicked, 0);
        EXPECT_EQ(h.g().stationclicked, 0);
        EXPECT_TRUE(screenImages(art::spr_stationmenu_01).empty());
        EXPECT_EQ(h.g().money, kStartMoney) << "opening and closing cost nothing";
    }
}

// Each of these keeps the sign shut; once it is lifted, the same right release opens the panel.
TEST_F(StationPanelTest, ThePanelOpensOnlyWithNoToolNoSelectedBusNoOtherPanelAndNoOtherStationPanel) {
    StationPanel& sign = placeA(kSite);
    StationPanel& other = placeA({12, 30});
    struct Case {
        const char* name;
        std::function<void()> block;
        std::function<void()> lift;
    };
    const auto toggle = [this](const Circle& button) { return [this, button] { clickButton(button); }; };
    const std::vector<Case> cases{
        {"road tool", toggle(kRoadButton), toggle(kRoadButton)},
        {"station tool", toggle(kStationButton), toggle(kStationButton)},
        {"traffic-light tool", toggle(kTrafficLightButton), toggle(kTrafficLightButton)},
        {"demolish tool", toggle(kDemolishButton), toggle(kDemolishButton)},
        {"repair tool", toggle(kRepairButton), toggle(kRepairButton)},
        // The latch that the garage and fuel panels share while one of them is open.
        {"a garage or fuel panel", [this] { h.g().clicked = 1; }, [this] { h.g().clicked = 0; }},
        {"the garage's panel",
         [this] { game().openPanels.note(WorldPanel::Garage, true); },
         [this] { game().openPanels.note(WorldPanel::Garage, false); }},
        {"another station's panel",
         [&, this] {
             rightClickSign(other);
             EXPECT_EQ(other.clicked, 1);
         },
         [&, this] {
             rightClickSign(other);
             h.step(static_cast<int>(StationPanel::kClosingSteps));
         }},
        {"a selected bus",
         [this] {
             h.run("create BusPlacer");
             h.leftClickCell(at(kSite, 0, 1));
             h.run("destroy BusPlacer");
             h.step(2);
             h.leftClickCell(at(kSite, 0, 1));
             EXPECT_EQ(h.g().selected, 1);
         },
         [this] {
             h.leftClickScreen(kCloseControl.centre);  // the bus panel's
             h.step(11);
             EXPECT_EQ(h.g().selected, 0);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.block();
        const double menu = sign.menu;
        rightClickSign(sign);
        EXPECT_EQ(sign.clicked, 0);
        EXPECT_EQ(sign.menu, menu);
        k.lift();
        rightClickSign(sign);
        EXPECT_EQ(sign.clicked, 1);
        rightClickSign(sign);
        h.step(static_cast<int>(StationPanel::kClosingSteps));
        EXPECT_EQ(h.g().stationclicked, 0);
    }
}

// With one panel open a second sign stays shut, so one upgrade press charges one station only.
TEST_F(StationPanelTest, WhileOnePanelIsOpenASecondSignStaysShutAndAPressChargesOneStation) {
    StationPanel& first = placeA(kSite);
    StationPanel& second = placeA({12, 30});
    rightClickSign(first);
    rightClickSign(second);
    EXPECT_EQ(second.clicked, 0);
    h.step(static_cast<int>(StationPanel::kOpeningSteps));
    pressUpgrade(1);
    EXPECT_EQ(first.type, 2);
    EXPECT_EQ(second.type, 1);
    EXPECT_EQ(h.g().money, kStartMoney - 100000);
    EXPECT_EQ(house({12, 30}), 11000);
}

// A panel opened later over the station panel (the garage's may open while it is open) takes the gestures on
// its own controls; a press elsewhere still reaches the station panel.
class OverlappingPanel final : public Instance {
public:
    const char* className() const override { return "OverlappingPanel"; }
    void onCreate(Game& game) override { stamp_ = game.gestures.open(); }
    void drawScreen(Game& game, DrawList&) override { game.gestures.show(game, *this, stamp_, kControls); }
    static constexpr std::array<HitArea, 1> kControls{kStationUpgradeButtons[0].button};

private:
    long stamp_ = 0;
};

TEST_F(StationPanelTest, APressOnAControlOfAPanelOpenedLaterIsNotTheStationPanels) {
    StationPanel& sign = placeA(kSite);
    openPanel(sign);
    game().room.create<OverlappingPanel>(game(), 0, 0);
    h.step();
    pressUpgrade(1);
    EXPECT_EQ(sign.type, 1);
    EXPECT_EQ(h.g().money, kStartMoney);
    press(kStationMenuClose);
    EXPECT_EQ(sign.menu, StationPanel::kClosing);
}

TEST_F(StationPanelTest, AnOrientationAStationGrowsToLevelSixForOneAndAHalfMillion) {
    StationPanel& sign = placeA(kSite);
    // Houses where the large buildings go are replaced.
    setHouse(at(kSite, -1, 0), 1010);
    setHouse(at(kSite, -1, -1), 2030);
    openPanel(sign);
    struct Level {
        double building;
        double covered;
        std::vector<Cell> coveredCells;
    };
    const std::vector<Cell> wings{at(kSite, -1, 0), at(kSite, 1, 0)};
    const std::vector<Cell> top{at(kSite, -1, 0), at(kSite, 1, -1), at(kSite, 0, -1), at(kSite, -1, -1),
                                at(kSite, 1, 0)};
    const std::array<Level, 5> levels{{{12000, 0, {}},
                                       {13000, 0, {}},
                                       {14000, 14100, wings},
                                       {15000, 15100, wings},
                                       {16000, 16100, top}}};
    double paid = 0;
    for (int k = 1; k <= kStationUpgrades; ++k) {
        SCOPED_TRACE("upgrade " + std::to_string(k));
        const double price = 100000.0 * k;
        h.step(12);
        // The next level's button is drawn over its rectangle with its price, the others not at all.
        const std::vector<DrawCommand> buttons = screenImages(art::spr_stationbutton_01);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[1].frame, k);
        EXPECT_TRUE(kStationUpgradeButtons[static_cast<std::size_t>(k - 1)].button.contains(
            {buttons[1].x, buttons[1].y}));
        const std::vector<std::string> texts = screenTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "$" + std::to_string(k) + "00 000"), texts.end());
        // A press on any other level's button does nothing.
        if (k < kStationUpgrades) pressUpgrade(k + 1);
        if (k > 1) pressUpgrade(k - 1);
        EXPECT_EQ(sign.type, k == 1 ? 1 : 2.0 * (k - 1));
        pressUpgrade(k);
        paid += price;
        const Level& l = levels[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(house(kSite), l.building);
        for (Cell c : l.coveredCells) EXPECT_EQ(house(c), l.covered) << c.i << ", " << c.j;
        EXPECT_EQ(sign.type, 2.0 * k);
        EXPECT_EQ(row(0)[station_col::Type], 2.0 * k);
        EXPECT_EQ(h.g().money, kStartMoney - paid);
    }
    EXPECT_EQ(paid, 1500000);
    EXPECT_EQ(road(at(kSite, 0, -1)), 10) << "the road runs on under the hall";
    EXPECT_TRUE(game().mproad.isFree(kSite.i, kSite.j - 1));
    // Level 6 has no further button, and the pictures show it as the current level.
    h.step(12);
    EXPECT_EQ(screenImages(art::spr_stationbutton_01).size(), 1u);
    const std::vector<DrawCommand> pictures = screenImages(art::spr_stationramp_01);
    ASSERT_EQ(pictures.size(), 6u);
    EXPECT_EQ(pictures[5].frame, 11);
    EXPECT_EQ(pictures[5].alpha, 1);
    EXPECT_EQ(pictures[0].alpha, 0.3);
}

// Level s of 1..6 shows frame 2 (s - 1) + 1 when it is the station's own, else frame 2 (s - 1): fully for the
// next level, faint for those passed and half for those further on.
TEST_F(StationPanelTest, TheLevelPicturesMarkTheCurrentLevelAndShowTheNextOneFully) {
    StationPanel& sign = placeA(kSite);
    openPanel(sign);
    pressUpgrade(1);
    pressUpgrade(2);
    h.step();
    const std::vector<DrawCommand> pictures = screenImages(art::spr_stationramp_01);
    ASSERT_EQ(pictures.size(), 6u);
    const std::array<int, 6> frames{0, 2, 5, 6, 8, 10};
    const std::array<double, 6> alphas{0.3, 0.3, 1, 1, 0.5, 0.5};
    for (std::size_t s = 0; s < pictures.size(); ++s) {
        EXPECT_EQ(pictures[s].frame, frames[s]) << "level " << s + 1;
        EXPECT_EQ(pictures[s].alpha, alphas[s]) << "level " << s + 1;
        EXPECT_EQ(pictures[s].x, 160 + 140.0 * static_cast<double>(s));
        EXPECT_EQ(pictures[s].y, 620);
    }
}

// Each case stands on its own part of the board; its panel is closed again before the next one.
TEST_F(StationPanelTest, TheWingsOfLevelFourNeedClearLandAndMarkTheFirstCellInTheirWay) {
    struct Case {
        const char* name;
        Cell site;
        bool orientationA;
        std::vector<Cell> roads;  // laid with the road tool once the station stands
        std::vector<std::pair<Cell, double>> houses;
        Cell marked;
    };
    const Cell a1{10, 10}, a2{16, 10}, a3{22, 10}, a4{28, 10}, b1{10, 20}, b2{18, 20};
    const std::vector<Case> cases{
        {"A, road on the left", a1, true, {at(a1, -1, 0)}, {}, at(a1, -1, 0)},
        {"A, road on the right", a2, true, {at(a2, 1, 0)}, {}, at(a2, 1, 0)},
        {"A, a covered cell goes before a road", a3, true, {at(a3, -1, 0)}, {{at(a3, 1, 0), 14101}}, at(a3, 1, 0)},
        {"A, covered cells both sides", a4, true, {}, {{at(a4, -1, 0), 16100}, {at(a4, 1, 0), 16101}}, at(a4, -1, 0)},
        {"B, road on the down side", b1, false, {at(b1, 0, 1)}, {}, at(b1, 0, 1)},
        {"B, a covered cell on the up side", b2, false, {}, {{at(b2, 0, -1), 15101}}, at(b2, 0, -1)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        StationPanel& sign = k.orientationA ? placeA(k.site) : placeB(k.site);
        h.g().money = kStartMoney;  // what the earlier cases spent
        if (!k.roads.empty()) layRoad(k.roads);
        for (const auto& [c, code] : k.houses) setHouse(c, code);
        openPanel(sign);
        pressUpgrade(1);
        pressUpgrade(2);
        const double money = h.g().money;
        const int before = notices();
        pressUpgrade(3);
        EXPECT_EQ(house(k.site), k.orientationA ? 13000 : 13001);
        EXPECT_EQ(sign.type, k.orientationA ? 4 : 5);
        EXPECT_EQ(h.g().money, money);
        EXPECT_EQ(notices(), before + 1);
        EXPECT_TRUE(noticeOver(k.marked)) << "over " << k.marked.i << ", " << k.marked.j;
        closePanel(sign);
    }
}

TEST_F(StationPanelTest, TheTopLevelNeedsAStraightRoadBeforeTheStationAndRefusesSilently) {
    struct Case {
        const char* name;
        Cell site;
        std::vector<Cell> stationRoad;  // the station stands on the second cell
        std::vector<Cell> roads;        // laid at level 5
        std::vector<std::pair<Cell, double>> houses;
    };
    const Cell s1{10, 10}, s2{16, 10}, s3{22, 10};
    const std::vector<Case> cases{
        {"road on a corner cell", s1, {at(s1, 0, -2), at(s1, 0, -1), s1, at(s1, 0, 1)}, {at(s1, 1, -1)}, {}},
        {"no road before the station", s2, {s2, at(s2, 0, 1)}, {}, {}},
        {"a covered cell on a corner",
         s3,
         {at(s3, 0, -2), at(s3, 0, -1), s3, at(s3, 0, 1)},
         {},
         {{at(s3, -1, -1), 14101}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        layRoad(k.stationRoad);
        StationPanel& sign = placeWithTool(k.site);
        h.g().money = kStartMoney;  // what the earlier cases spent
        openPanel(sign);
        for (int up = 1; up <= 4; ++up) pressUpgrade(up);
        ASSERT_EQ(sign.type, 8);
        if (!k.roads.empty()) layRoad(k.roads);
        for (const auto& [c, code] : k.houses) setHouse(c, code);
        const double money = h.g().money;
        const int before = notices();
        pressUpgrade(5);
        EXPECT_EQ(house(k.site), 15000);
        EXPECT_EQ(sign.type, 8);
        EXPECT_EQ(h.g().money, money);
        EXPECT_EQ(notices(), before);
        closePanel(sign);
    }
}

TEST_F(StationPanelTest, AnUpgradeWantsTheWholePriceAndShowsNothingWithoutIt) {
    StationPanel& sign = placeA(kSite);
    openPanel(sign);
    h.g().money = 99999;
    pressUpgrade(1);
    EXPECT_EQ(sign.type, 1);
    EXPECT_EQ(house(kSite), 11000);
    EXPECT_EQ(notices(), 0);
    h.g().money = 100000;
    pressUpgrade(1);
    EXPECT_EQ(sign.type, 2);
    EXPECT_EQ(h.g().money, 0);
}

// Every case removes its station from row 1, which the next case's station takes again.
TEST_F(StationPanelTest, RemovalGivesTheCellsAndTheRowBackAndANewStationTakesTheRow) {
    struct Case {
        const char* name;
        Cell site;
        bool orientationA;
        int upgrades;
        std::vector<Cell> road;  // house code 1 again
        std::vector<Cell> land;  // free land again
    };
    const Cell a1{10, 10}, a2{16, 10}, b1{10, 20}, b2{18, 20};
    const std::vector<Case> cases{
        {"A at level 1", a1, true, 0, {a1}, {}},
        {"A at level 6", a2, true, 5, {a2, at(a2, 0, -1)}, {at(a2, -1, 0), at(a2, 1, -1), at(a2, -1, -1), at(a2, 1, 0)}},
        {"B at level 4", b1, false, 3, {b1}, {at(b1, 0, -1), at(b1, 0, 1)}},
        {"B at level 6", b2, false, 5, {b2, at(b2, 1, 0)}, {at(b2, 0, -1), at(b2, 0, 1), at(b2, 1, -1), at(b2, 1, 1)}},
    };
    placeA(kSite);  // row 0 stays taken
    double placed = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        StationPanel& sign = k.orientationA ? placeA(k.site) : placeB(k.site);
        placed += 1;
        h.g().money = kStartMoney;  // what the earlier cases spent
        ASSERT_EQ(sign.sorszam, 1) << "the row the last removal freed";
        openPanel(sign);
        for (int up = 1; up <= k.upgrades; ++up) pressUpgrade(up);
        ASSERT_EQ(sign.type, k.upgrades == 0 ? 1 : 2.0 * k.upgrades + (k.orientationA ? 0 : 1));
        const double money = h.g().money;
        const auto roads = [&] {
            return std::vector<double>{road(k.site), road(at(k.site, 0, -1)), road(at(k.site, 1, 0))};
        };
        const std::vector<double> roadsBefore = roads();
        const int plays = h.audio().plays();
        press(kStationRemoveButton);

        EXPECT_EQ(h.audio().plays(), plays + 1);
        EXPECT_EQ(h.audio().last(), art::sd_demolish);
        for (Cell c : k.road) EXPECT_EQ(house(c), 1) << c.i << ", " << c.j;
        for (Cell c : k.land) EXPECT_EQ(house(c), -4) << c.i << ", " << c.j;
        EXPECT_EQ(roads(), roadsBefore) << "the road grid keeps its roads";
        EXPECT_EQ(row(1), (std::array<double, kStationCols>{}));
        EXPECT_EQ(stationOn(k.site), nullptr);
        EXPECT_EQ(signOn(k.site), nullptr);
        EXPECT_EQ(h.g().stationclicked, 0);
        EXPECT_EQ(h.g().money, money) << "nothing is refunded";
        EXPECT_EQ(h.g().stationcounter, placed) << "the count of stations ever placed stays";
        EXPECT_EQ(all<StationPanel>().size(), 1u);
        EXPECT_EQ(all<Station>().size(), 1u);
        h.step();
        EXPECT_TRUE(screenImages(art::spr_stationmenu_01).empty());
    }
    // The freed row, and with it the number, goes to the next station; its sign opens at once.
    StationPanel& next = placeA({28, 10});
    EXPECT_EQ(next.sorszam, 1);
    EXPECT_EQ(row(1)[station_col::Type], 1);
    rightClickSign(next);
    EXPECT_EQ(next.clicked, 1);
}

TEST_F(StationPanelTest, ASignWithNoTownToNameShowsItsNumberAlone) {
    StationPanel& sign = placeA(kSite);
    game().room.removeAll<TownLabel>();
    h.step();
    ASSERT_EQ(game().room.count<TownLabel>(), 0);
    ASSERT_EQ(drawnImages(art::spr_station_empty).size(), 1u);
    EXPECT_TRUE(drawnImages(art::spr_table_empty).empty());
    openPanel(sign);
    EXPECT_EQ(sign.menu, StationPanel::kOpen);
}

// Where two town labels stack, the name seen is the one drawn on top (the label put up last), and the sign
// takes that one, not the nearer label under it; a label standing apart is left alone.
TEST_F(StationPanelTest, WhereTwoTownLabelsStackTheSignTakesTheOneDrawnOnTop) {
    struct Label {
        double dx, dy, name;
    };
    struct Case {
        const char* what;
        std::vector<Label> labels;  // in the order they are put up
        double named;
    };
    const std::vector<Case> cases{
        {"the nearest alone", {{0, -40, 3}, {400, -40, 5}}, 3},
        {"a farther label stacked over the nearest", {{0, -40, 3}, {60, -30, 5}}, 5},
        {"the nearest stacked over a farther one", {{60, -30, 5}, {0, -40, 3}}, 3},
    };
    StationPanel& sign = placeA(kSite);
    for (const Case& c : cases) {
        game().room.removeAll<TownLabel>();
        h.step();
        for (const Label& l : c.labels) game().room.create<TownLabel>(game(), sign.x + l.dx, sign.y + l.dy, l.name);
        h.step();
        const std::vector<DrawCommand> plates = drawnImages(art::spr_table_empty);
        const auto onSign = std::find_if(plates.begin(), plates.end(), [&](const DrawCommand& d) {
            return d.x == sign.x && d.y == sign.y;
        });
        ASSERT_NE(onSign, plates.end()) << c.what;
        EXPECT_EQ(onSign->frame, c.named) << c.what;
    }
}

}  // namespace
}  // namespace qv::test
