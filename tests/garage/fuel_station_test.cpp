// The fuel station by clicks: opening over its building and from the top bar's fuel figures, closing, the
// latches it shares with the garage, unlock and batch prices, presses against releases, the lock images, the
// panel by day and night, and which of it and the bus panel a gesture belongs to.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "art/fuel_panel_layout.h"
#include "art/sounds.h"
#include "buses/bus_fixture.h"
#include "buses/bus_selector.h"
#include "buses/route_marker.h"
#include "garage/fuel_station.h"

namespace qv::test {
namespace {

constexpr Point centreOf(const ScreenRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
constexpr Point buttonOf(FuelKind kind) { return centreOf(kFuelButtons[static_cast<std::size_t>(kind)].area); }
constexpr double kFarAway = 2000;

class FuelStationTest : public BusTest {
protected:
    void SetUp() override {
        BusTest::SetUp();
        const Point at = station().position();
        h.game().view.x = at.x - kScreenWidth / 2;
        h.game().view.y = at.y - kScreenHeight / 3;
    }

    FuelStation& station() { return *h.game().room.first<FuelStation>(); }
    void rightClickAt(Point world) {
        h.pointerAtWorld(world);
        h.rightClick();
    }
    void rightClickBuilding() { rightClickAt(station().position()); }
    // The first step of a gesture: the left button goes down at a screen point.
    void pressAt(Point screen) {
        h.pointerAtScreen(screen);
        h.press(Button::Left);
    }
    void tapAt(Point screen) {
        pressAt(screen);
        h.release(Button::Left);
    }
    // Opens the panel over the building and lets it slide in.
    void openSettled() {
        rightClickBuilding();
        ASSERT_EQ(station().menu, 1);
        h.step(45);
    }
    // Closes with the close control and waits until the latches open again.
    void closeAndWait() {
        tapAt(kFuelCloseControl.centre);
        ASSERT_EQ(station().menu, 2);
        h.step(30);
        ASSERT_EQ(station().menu, 0);
    }

    struct Latches {
        double global, own, menu;
        bool operator==(const Latches&) const = default;
    };
    Latches latches() { return {h.g().clicked, station().clicked, station().menu}; }
    static constexpr Latches kClosed{0, 0, 0}, kOpen{1, 1, 1}, kClosing{2, 2, 2};

    std::array<double, 3> slides() { return {station().posy0, station().posy1, station().posy2}; }

    std::array<double, 5> stocks() {
        std::array<double, 5> s{};
        for (std::size_t k = 0; k < s.size(); ++k) s[k] = h.g().*kFuelKinds[k].stock;
        return s;
    }

    std::vector<const DrawCommand*> screenImages(SpriteId sprite) {
        std::vector<const DrawCommand*> found;
        for (const DrawCommand& c : h.game().draws.commands())
            if (c.layer == Layer::Screen && c.kind == DrawKind::Image && c.sprite == sprite) found.push_back(&c);
        return found;
    }
    std::optional<DrawCommand> textAt(Point p) {
        for (const DrawCommand& c : h.game().draws.commands())
            if (c.layer == Layer::Screen && c.kind == DrawKind::Text && c.x == p.x && c.y == p.y) return c;
        return std::nullopt;
    }
    // Where the panel at rest writes a kind's stock and its price.
    static Point stockAt(FuelKind kind) {
        return {art::fuel_panel::kButtonX[static_cast<std::size_t>(kind)] + art::fuel_panel::kColumnShift,
                art::fuel_panel::kStockY};
    }
    static Point priceAt(FuelKind kind) {
        return {stockAt(kind).x, FuelStation::kOpenButtons + art::fuel_panel::kPriceBelow};
    }
    // The frames of spr_buybutton_01 drawn at a kind's button.
    std::vector<int> buttonFrames(FuelKind kind) {
        std::vector<int> frames;
        for (const DrawCommand* c : screenImages(art::spr_buybutton_01))
            if (c->x == art::fuel_panel::kButtonX[static_cast<std::size_t>(kind)] && c->y == FuelStation::kOpenButtons)
                frames.push_back(c->frame);
        return frames;
    }
};

TEST_F(FuelStationTest, ARightReleaseOverTheBuildingOpensThePanelWhichSlidesInAndTheSameReleaseClosesIt) {
    EXPECT_EQ(latches(), kClosed);
    EXPECT_EQ(slides(), (std::array<double, 3>{900, 1000, 990}));
    EXPECT_TRUE(screenImages(art::spr_gas_station_menu_01).empty());

    h.pointerAtWorld(station().position());
    h.press(Button::Right);
    EXPECT_EQ(latches(), kClosed) << "the press alone opens nothing";
    const int plays = h.audio().plays();
    h.release(Button::Right);
    EXPECT_EQ(latches(), kOpen);
    EXPECT_EQ(h.audio().plays(), plays + 1);
    EXPECT_EQ(h.audio().last(), art::sd_menu);
    // Opening puts the backdrop at 1100; the step's update has already moved everything once.
    EXPECT_EQ(slides(), (std::array<double, 3>{1090, 994, 980}));
    h.step(44);
    EXPECT_EQ(slides(), (std::array<double, 3>{650, 730, 540}));
    h.step(1);
    EXPECT_EQ(slides(), (std::array<double, 3>{640, 730, 530}));
    h.step(5);
    EXPECT_EQ(slides(), (std::array<double, 3>{640, 730, 530})) << "at rest";
    ASSERT_EQ(screenImages(art::spr_gas_station_menu_01).size(), 1u);
    EXPECT_EQ(screenImages(art::spr_gas_station_menu_01)[0]->x, 512);
    EXPECT_EQ(screenImages(art::spr_gas_station_menu_01)[0]->y, 640);
    ASSERT_EQ(screenImages(art::spr_close).size(), 1u);
    EXPECT_EQ(screenImages(art::spr_close)[0]->x, 953);
    EXPECT_EQ(screenImages(art::spr_close)[0]->y, 530);

    rightClickBuilding();
    EXPECT_EQ(latches(), kClosing);
    EXPECT_EQ(h.audio().last(), art::sd_menu);
    EXPECT_EQ(h.audio().plays(), plays + 2);
    EXPECT_EQ(slides(), (std::array<double, 3>{650, 740, 540}));
    rightClickBuilding();
    EXPECT_EQ(latches(), kClosing) << "a release while closing neither opens nor closes again";
    h.step(23);
    EXPECT_EQ(slides(), (std::array<double, 3>{900, 990, 790}));
    EXPECT_FALSE(screenImages(art::spr_gas_station_menu_01).empty()) << "drawn while it slides away";
    h.step(4);
    EXPECT_EQ(latches(), kClosing);
    h.step(1);  // 30 steps after the closing release
    EXPECT_EQ(latches(), kClosed);
    EXPECT_EQ(slides(), (std::array<double, 3>{900, 1000, 990}));
    EXPECT_TRUE(screenImages(art::spr_gas_station_menu_01).empty());

    rightClickBuilding();
    EXPECT_EQ(latches(), kOpen) << "and opens again";
}

// The station's invisible image covers its shop and its canopy; its edges count from the left and top only.
TEST_F(FuelStationTest, TheRightReleaseMustHitTheStationsImage) {
    struct Case {
        Point offset;  // from the station's position, the middle of its block
        bool opens;
    };
    const std::vector<Case> cases{
        {{0, 0}, true},      {{-142, -74}, true}, {{177.9, 47.9}, true}, {{110, -30}, true},
        {{-40, -20}, true},  {{-142.1, 0}, false}, {{178, 0}, false},     {{0, -74.1}, false},
        {{0, 48}, false},    {{kFarAway, 0}, false},
    };
    for (const Case& c : cases) {
        const Point p = station().position();
        rightClickAt({p.x + c.offset.x, p.y + c.offset.y});
        EXPECT_EQ(station().menu, c.opens ? 1 : 0) << "offset " << c.offset.x << ", " << c.offset.y;
        if (station().menu == 1) closeAndWait();
    }
}

TEST_F(FuelStationTest, ALeftPressOnTheTopBarsFuelFiguresOpensThePanel) {
    struct Case {
        Point at;
        bool opens;
    };
    const std::vector<Case> cases{
        {{612, 0}, true},  {{950, 57}, true},  {{780, 23}, true},  {{611, 23}, false},
        {{951, 23}, false}, {{780, 57.5}, false}, {{200, 23}, false},
    };
    for (const Case& c : cases) {
        pressAt(c.at);
        EXPECT_EQ(station().menu, c.opens ? 1 : 0) << "on the press at " << c.at.x << ", " << c.at.y;
        h.release(Button::Left);
        if (station().menu == 1) closeAndWait();
    }
    // A release there without its press opens nothing.
    h.pointerAtScreen({780, 23});
    h.release(Button::Left);
    EXPECT_EQ(latches(), kClosed);
    // Nor does a press while the panel is already open close it.
    pressAt({780, 23});
    h.release(Button::Left);
    pressAt({780, 23});
    EXPECT_EQ(latches(), kOpen);
}

TEST_F(FuelStationTest, ThePressOnTheCloseControlClosesWithinItsCircle) {
    openSettled();
    tapAt({953 + 41, 530});
    EXPECT_EQ(latches(), kOpen) << "outside the circle";
    h.pointerAtScreen({953 + 40, 530});
    h.press(Button::Left);
    EXPECT_EQ(latches(), kClosing) << "on the press, at the rim";
    EXPECT_EQ(h.audio().last(), art::sd_menu);
    h.release(Button::Left);
    h.step(29);
    EXPECT_EQ(latches(), kClosed);
}

// The garage panel holds the global latch at 1 while it is open and 2 while it closes; the map tools keep every
// panel of a world object shut; and the fuel panel's latch in turn stops the selection of a bus.
TEST_F(FuelStationTest, LatchesSharedWithTheGarageTheToolsAndBusSelection) {
    for (const double garage : {1.0, 2.0}) {
        h.g().clicked = garage;
        rightClickBuilding();
        pressAt({780, 23});
        h.release(Button::Left);
        EXPECT_EQ(station().menu, 0) << "with the garage's latch at " << garage;
        EXPECT_EQ(station().clicked, 0);
        EXPECT_EQ(h.g().clicked, garage) << "left as the garage set it";
    }
    h.g().clicked = 0;

    for (const Circle& tool : {kRoadButton, kStationButton, kTrafficLightButton, kDemolishButton, kRepairButton}) {
        clickButton(tool);
        ASSERT_FALSE(noMapToolOn(h.g()));
        rightClickBuilding();
        pressAt({780, 23});
        h.release(Button::Left);
        EXPECT_EQ(station().menu, 0) << "with the tool at " << tool.centre.x << ", " << tool.centre.y << " on";
        clickButton(tool);
        ASSERT_TRUE(noMapToolOn(h.g()));
    }

    const Cell busCell{12, 10};
    layRoadAlong({{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}});
    Bus& bus = placeBus(busCell);
    rightClickBuilding();
    h.leftClickCell(busCell);
    EXPECT_EQ(bus.selected, 0) << "no selection while the fuel panel is open";
    tapAt(kFuelCloseControl.centre);
    h.leftClickCell(busCell);
    EXPECT_EQ(bus.selected, 0) << "nor while it closes";
    h.step(30);
    h.leftClickCell(busCell);
    EXPECT_EQ(bus.selected, 1);
}

// Each press buys at most one thing: the unlock of a locked kind or else a batch, paid only when the money
// covers the whole price; the sound plays only for a purchase.
TEST_F(FuelStationTest, UnlockAndBatchPricesByFuelKind) {
    struct Case {
        FuelKind kind;
        double stock, money;
        double stockAfter, moneyAfter;
    };
    using enum FuelKind;
    const std::vector<Case> cases{
        {Gasoline, 10, 500000, 18, 0},        {Gasoline, 10, 499999, 10, 499999},
        {Gasoline, 0, 3000000, 8, 2500000},   {Diesel, -1, 1000000, 1, 0},
        {Diesel, -1, 999999, -1, 999999},     {Diesel, -1, 3000000, 1, 2000000},
        {Diesel, 1, 750000, 9, 0},            {Diesel, 1, 749999, 1, 749999},
        {Biofuel, -1, 1000000, 1, 0},         {Biofuel, 0, 1000000, 8, 0},
        {Biofuel, 0, 999999, 0, 999999},      {Eco, -1, 1000000, 1, 0},
        {Eco, 4, 750000, 12, 0},              {Eco, 4, 749999, 4, 749999},
        {Hydro, -1, 1000000, 1, 0},           {Hydro, 3, 800000, 11, 0},
        {Hydro, 3, 799999, 3, 799999},        {Hydro, 3, 5000000, 11, 4200000},
    };
    openSettled();
    for (const Case& c : cases) {
        h.g().*fuelKind(c.kind).stock = c.stock;
        h.g().money = c.money;
        std::array<double, 5> expected = stocks();
        expected[static_cast<std::size_t>(c.kind)] = c.stockAfter;
        const int plays = h.audio().plays();
        tapAt(buttonOf(c.kind));
        const std::string name = fuelKind(c.kind).name;
        EXPECT_EQ(stocks(), expected) << name << " from " << c.stock << " with " << c.money;
        EXPECT_EQ(h.g().money, c.moneyAfter) << name << " from " << c.stock << " with " << c.money;
        const bool bought = c.moneyAfter != c.money;
        // A purchase clicks; a refusal plays its own soft sound and says why.
        EXPECT_EQ(h.audio().plays(), plays + 1) << name << " with " << c.money;
        EXPECT_EQ(h.audio().last(), bought ? art::sd_click : art::sd_refuse) << name << " with " << c.money;
    }
}

TEST_F(FuelStationTest, TheButtonsBuyOnThePressOnlyWhileThePanelIsOpen) {
    rightClickBuilding();
    ASSERT_EQ(station().posy1, 994) << "still sliding in";
    pressAt(buttonOf(FuelKind::Gasoline));
    EXPECT_EQ(h.g().gasoline, 18) << "on the press, while the buttons slide in";
    EXPECT_EQ(h.g().money, 2500000);
    h.step(10);
    h.release(Button::Left);
    EXPECT_EQ(h.g().gasoline, 18) << "neither holding nor the release buys again";

    // Pressed beside the buttons and released on one.
    pressAt({512, 300});
    h.pointerAtScreen(buttonOf(FuelKind::Gasoline));
    h.release(Button::Left);
    EXPECT_EQ(h.g().gasoline, 18);

    // The rectangles' edges are inside; the gaps between them are not.
    struct Case {
        Point at;
        double gasoline;
    };
    for (const Case& c : std::vector<Case>{{{103, 697}, 26}, {{238, 768}, 34}, {{102.9, 730}, 34},
                                           {{255, 730}, 34}, {{170, 696.9}, 34}}) {
        tapAt(c.at);
        EXPECT_EQ(h.g().gasoline, c.gasoline) << "at " << c.at.x << ", " << c.at.y;
    }

    tapAt(kFuelCloseControl.centre);
    ASSERT_EQ(station().menu, 2);
    tapAt(buttonOf(FuelKind::Gasoline));
    EXPECT_EQ(h.g().gasoline, 34) << "not while closing";
    EXPECT_EQ(h.g().money, 3000000 - 3 * 500000.0);
}

TEST_F(FuelStationTest, LockImagesStocksAndPricesFollowTheStocks) {
    using enum FuelKind;
    openSettled();
    EXPECT_EQ(buttonFrames(Gasoline), (std::vector<int>{0}));
    EXPECT_EQ(buttonFrames(Diesel), (std::vector<int>{1, 5})) << "the lock over the button";
    EXPECT_EQ(buttonFrames(Biofuel), (std::vector<int>{2, 5}));
    EXPECT_EQ(buttonFrames(Eco), (std::vector<int>{3, 5}));
    EXPECT_EQ(buttonFrames(Hydro), (std::vector<int>{4, 5}));
    EXPECT_EQ(textAt(stockAt(Gasoline))->text, "10");
    EXPECT_EQ(textAt(stockAt(Diesel))->text, "LOCKED");
    EXPECT_EQ(textAt(priceAt(Gasoline))->text, "$500 000");
    EXPECT_EQ(textAt(priceAt(Diesel))->text, "$1 000 000");

    h.g().money = 1000000;
    tapAt(buttonOf(Diesel));
    ASSERT_EQ(h.g().diesel, 1);
    EXPECT_EQ(buttonFrames(Diesel), (std::vector<int>{1})) << "unlocked: the lock is gone";
    EXPECT_EQ(textAt(stockAt(Diesel))->text, "1");
    EXPECT_EQ(textAt(priceAt(Diesel))->text, "$750 000") << "the next press buys a batch";
    EXPECT_NE(textAt(priceAt(Diesel))->colour, textAt(stockAt(Gasoline))->colour);
    const Colour tooDear = textAt(priceAt(Diesel))->colour;

    h.g().money = 750000;
    h.g().gasoline = 0;
    h.step();
    const Colour affordable = textAt(priceAt(Diesel))->colour;
    EXPECT_NE(affordable, tooDear) << "a price the money covers is shown apart";
    EXPECT_EQ(textAt(priceAt(Gasoline))->colour, affordable);
    EXPECT_NE(textAt(stockAt(Gasoline))->colour, textAt(stockAt(Diesel))->colour) << "an empty stock stands out";
    EXPECT_EQ(textAt(stockAt(Gasoline))->text, "0");
}

TEST_F(FuelStationTest, ByNightThePanelAndItsButtonsAreShadedButNotTheCloseControl) {
    openSettled();
    EXPECT_TRUE(screenImages(art::spr_gas_station_menu_night).empty());
    EXPECT_TRUE(screenImages(art::spr_buybutton_night).empty());
    EXPECT_EQ(screenImages(art::spr_close)[0]->frame, 0);
    h.g().daytime = 1;
    h.step();
    ASSERT_EQ(screenImages(art::spr_gas_station_menu_night).size(), 1u);
    EXPECT_EQ(screenImages(art::spr_gas_station_menu_night)[0]->y, 640);
    EXPECT_EQ(screenImages(art::spr_buybutton_night).size(), 5u);
    EXPECT_EQ(screenImages(art::spr_close)[0]->frame, 1);
    const auto& list = h.game().draws.commands();
    const auto index = [&](const DrawCommand* c) { return c - list.data(); };
    EXPECT_GT(index(screenImages(art::spr_close)[0]), index(screenImages(art::spr_buybutton_night).back()));
}

// Where the fuel buttons lie over the bus panel's controls, the fuel panel, opened later, takes the gesture:
// its buttons buy on the press and the bus panel's controls under them do not act on the release. Where only
// the bus panel has a control the gesture is the bus panel's.
TEST_F(FuelStationTest, OneGestureActsOnOnePanelWhereTheyOverlapTheBusPanel) {
    const Cell busCell{12, 10};
    layRoadAlong({{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}});
    Bus& bus = placeBus(busCell);
    h.leftClickCell(busCell);
    ASSERT_EQ(bus.selected, 1);
    openSettled();
    // The bus panel stays open under the fuel panel, which lies over it.
    ASSERT_EQ(screenImages(art::spr_menu).size(), 1u);
    for (const SpriteId panelImage : {art::spr_gas_station_menu_01, art::spr_buybutton_01})
        for (const DrawCommand* c : screenImages(panelImage))
            EXPECT_LT(c->depth, screenImages(art::spr_menu)[0]->depth) << c->sprite;

    ASSERT_TRUE(contains(kFuelButtons[0].area, kRouteEditorControl.centre));
    tapAt(kRouteEditorControl.centre);
    EXPECT_EQ(h.g().gasoline, 18);
    EXPECT_FALSE(routeEditorOpen(h.game())) << "the route editor's control under the button did not act";
    tapAt(kReturnControl.centre);
    EXPECT_EQ(h.g().gasoline, 26);
    EXPECT_EQ(bus.parking, 0) << "nor the return control";
    EXPECT_EQ(h.g().money, 2000000);

    const Point besideTheButton{kRouteEditorControl.centre.x - 35, kRouteEditorControl.centre.y};
    ASSERT_TRUE(kRouteEditorControl.contains(besideTheButton));
    tapAt(besideTheButton);
    EXPECT_EQ(h.g().gasoline, 26);
    EXPECT_TRUE(routeEditorOpen(h.game())) << "the bus panel's own control, where no fuel button lies";
}

}  // namespace
}  // namespace qv::test
