// The warnings list in play: each trouble a bus runs into is said once in one line naming the bus and where it
// heads, the line's control takes the view to the bus and selects it by the selection rules, lines queue newest
// first five at a time and are dismissed one by one, and a game goes the same with the list or without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "../buses/bus_fixture.h"
#include "art/painter.h"
#include "buses/bus_panel.h"
#include "buses/bus_selector.h"
#include "garage/garage_actions.h"
#include "platform/input.h"
#include "roads/crack_spawner.h"
#include "ui/top_bar.h"
#include "ui/warning_list.h"
#include "world/side_buttons.h"
#include "world/town_label.h"

namespace qv::test {
namespace {

using namespace warning_layout;

class WarningListTest : public BusTest {
public:
    Harness& harness() { return h; }
    using BusTest::layRoadAlong;
    static constexpr Cell kFuelCell{23, 26};
    static constexpr Cell kGarageCell{21, 29};
    static constexpr Cell kFirstStation{24, kRow}, kSecondStation{28, kRow};
    static constexpr Cell kStart{26, kRow};
    static constexpr double kKestrelHill = 10;  // the town name number of "Kestrel Hill"

    // Cracks would wear the buses at random; the tests that want wear make it themselves.
    void SetUp() override {
        BusTest::SetUp();
        h.game().room.removeAll<CrackSpawner>();
        h.step(1);
    }

    // A station placed with the station tool, and the town it stands in, named at its sign.
    void placeSignedStation(Cell c) {
        clickButton(kStationButton);
        h.leftClickCellInView(c);
        clickButton(kStationButton);
        ASSERT_TRUE(isStationBuilding(h.game().dshouse.read(c.i, c.j))) << c.i << ", " << c.j;
        const Point centre = cellCentre(c);
        h.game().room.create<TownLabel>(h.game(), centre.x, centre.y - 75, kKestrelHill);
    }
    // The straight road with two stations on it.
    void layLine() {
        layStraightRoad();
        placeSignedStation(kFirstStation);
        placeSignedStation(kSecondStation);
    }
    void layFuelRoad() { layRoadAlong({kFuelCell}); }
    void layGarageRoad() { layRoadAlong({{21, 26}, {21, 27}, {21, 28}, kGarageCell}); }

    Bus& busOnRoute(Cell at) {
        Bus& bus = placeBus(at);
        giveRoute(bus, {kSecondStation, kFirstStation});
        return bus;
    }
    void select(Bus& bus) {
        clickBusPicture(bus);
        ASSERT_EQ(bus.selected, 1);
    }

    const WarningList& list() { return h.game().room.first<TopBar>()->warnings(); }
    const std::vector<Warning>& warnings() { return list().warnings(); }
    int said(BusTrouble t) {
        int n = 0;
        for (const Warning& w : warnings()) n += w.trouble == t ? 1 : 0;
        return n;
    }
    const Warning* warningOf(BusTrouble t) {
        for (const Warning& w : warnings())
            if (w.trouble == t) return &w;
        return nullptr;
    }
    int lineOf(BusTrouble t) {
        for (std::size_t k = 0; k < warnings().size(); ++k)
            if (warnings()[k].trouble == t) return static_cast<int>(k);
        return -1;
    }
    void clickLine(int k) { h.leftClickScreen({(show(k).left + show(k).right) / 2, (show(k).top + show(k).bottom) / 2}); }
    void dismissLine(int k) {
        h.leftClickScreen({(dismiss(k).left + dismiss(k).right) / 2, (dismiss(k).top + dismiss(k).bottom) / 2});
    }
    std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (const DrawCommand& c : frame())
            if (c.layer == Layer::Screen && c.kind == DrawKind::Text && c.x == kTextLeft + 10) texts.push_back(c.text);
        return texts;
    }
    // Where the bus's picture stands on the screen in the last frame: the box of its painted pixels, at the
    // view's zoom. Of the bus's pictures drawn, the one the view is centred on is the bus's.
    ScreenRect pictureOnScreen(const Bus& bus) {
        const View& v = h.game().view;
        const auto offCentre = [&](const DrawCommand& c) { return std::hypot(c.x - v.x - v.w / 2, c.y - v.y - v.h / 2); };
        const DrawCommand* drawn = nullptr;
        for (const DrawCommand& c : frame())
            if (c.layer == Layer::World && c.kind == DrawKind::Image && c.sprite == bus.sprite &&
                (!drawn || offCentre(c) < offCentre(*drawn)))
                drawn = &c;
        EXPECT_NE(drawn, nullptr);
        if (!drawn) return {};
        const art::Bitmap b = art::paintFrame(bus.sprite, drawn->frame);
        int left = b.width, top = b.height, right = 0, bottom = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (b.rgba[static_cast<std::size_t>(y * b.width + x) * 4 + 3] != 0) {
                    left = std::min(left, x), right = std::max(right, x + 1);
                    top = std::min(top, y), bottom = std::max(bottom, y + 1);
                }
        const SpriteMeta& m = h.game().sprites()[bus.sprite];
        const double scale = kScreenWidth / v.w;
        const auto screenX = [&](double px) { return (drawn->x - m.originX + px - v.x) * scale; };
        const auto screenY = [&](double py) { return (drawn->y - m.originY + py - v.y) * scale; };
        return {screenX(left), screenY(top), screenX(right), screenY(bottom)};
    }
    bool viewCentredOn(Point road) {
        View expected = h.game().view;
        centreViewOnBusAt(expected, road);
        return h.game().view.x == expected.x && h.game().view.y == expected.y;
    }
};

struct TroubleCase {
    const char* name;
    BusTrouble trouble;
    const char* says;
    // Sets up the trouble for a bus on its route: what a player would have left undone.
    std::function<void(WarningListTest&, Bus&)> cause;
};

class EachTrouble : public WarningListTest, public ::testing::WithParamInterface<TroubleCase> {};

const TroubleCase kTroubles[] = {
    {"Worn", BusTrouble::BadlyWorn, "FORTE ONE 120 to Kestrel Hill is badly worn: send it for service",
     [](WarningListTest& t, Bus& bus) {
         t.select(bus);
         for (int k = 0; k < 7; ++k) t.harness().key(key::PageDown);
         t.harness().step(1);
         EXPECT_GE(bus.service1, 20);
         EXPECT_TRUE(t.list().warnings().empty()) << "a bus at 20 or more is not badly worn";
         for (int k = 0; k < 2; ++k) t.harness().key(key::PageDown);
     }},
    {"DryWithNoWayToFuel", BusTrouble::NoWayToFuel, "FORTE ONE 120 to Kestrel Hill has no way to the fuel station",
     [](WarningListTest&, Bus& bus) { bus.gaslevel = 3; }},
    {"NoFuelInStock", BusTrouble::NoFuelInStock,
     "FORTE ONE 120 to Kestrel Hill waits for gasoline: buy refills",
     [](WarningListTest& t, Bus& bus) {
         t.layFuelRoad();
         bus.gaslevel = 3;
         t.harness().g().gasoline = 0;
     }},
    {"NoWayToNextStop", BusTrouble::NoWayToNextStop, "FORTE ONE 120 to Kestrel Hill has no way to its next stop",
     [](WarningListTest& t, Bus& bus) {
         // Its first stop is a station on a piece of road of its own.
         constexpr Cell kApart{22, 20};
         t.layRoadAlong({{21, 20}, kApart, {23, 20}});
         t.placeSignedStation(kApart);
         bus.setStop(1, gridCentre(kApart));
     }},
    {"NoWayToGarage", BusTrouble::NoWayToGarage, "FORTE ONE 120 has no way to the garage",
     [](WarningListTest& t, Bus& bus) {
         t.select(bus);
         t.harness().leftClickScreen(kReturnControl.centre);
     }},
    {"Exploding", BusTrouble::Exploding, "FORTE ONE 120 to Kestrel Hill is worn out and explodes",
     [](WarningListTest&, Bus& bus) { bus.service1 = 0.5; }},
};

TEST_P(EachTrouble, IsSaidOnceAndItsControlSelectsTheBus) {
    const TroubleCase& c = GetParam();
    layLine();
    Bus& other = busOnRoute({21, kRow});
    Bus& bus = busOnRoute(kStart);
    const int busId = bus.id();
    h.step(2);
    c.cause(*this, bus);
    ASSERT_TRUE(h.stepUntil(6000, [&] { return said(c.trouble) > 0; })) << c.name;
    const Warning& w = *warningOf(c.trouble);
    EXPECT_EQ(w.bus, busId);
    EXPECT_EQ(w.text, c.says);
    h.step(2000);
    EXPECT_EQ(said(c.trouble), 1) << "said once for as long as it lasts";
    h.step(1);
    const std::vector<std::string> texts = shownTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.says), texts.end()) << "the line is on screen";

    if (busWithId(h.game(), busId) == nullptr) {
        // A lost bus is shown where it was lost.
        const Point at = w.at;
        clickLine(lineOf(c.trouble));
        EXPECT_TRUE(viewCentredOn(at));
        EXPECT_EQ(h.g().selected, 0);
    } else {
        // Another bus's panel is open; the line's control closes it and selects the bus in trouble.
        if (bus.selected == 1) {
            h.leftClickScreen(kCloseControl.centre);
            h.step(12);
        }
        select(other);
        clickLine(lineOf(c.trouble));
        EXPECT_TRUE(viewCentredOn(bus.position()));
        EXPECT_EQ(other.selected, 0) << "the open panel closed first";
        EXPECT_EQ(bus.selected, 1);
        EXPECT_EQ(h.g().selected, 1);
        EXPECT_EQ(h.game().room.first<BusSelector>()->bus(h.game()), &bus);
        h.step(30);
        EXPECT_EQ(bus.selected, 1) << "no close still under way takes it away";
        EXPECT_EQ(h.g().selected, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Troubles, EachTrouble, ::testing::ValuesIn(kTroubles),
                         [](const auto& info) { return std::string(info.param.name); });

// A bus that waited in its stand has been told there is no way from there; started on a route its roads serve,
// it drives off without a word.
TEST_F(WarningListTest, ABusStartedFromItsStandOnRoadsThatServeItsRouteIsInNoTrouble) {
    layLine();
    layGarageRoad();
    layFuelRoad();
    ASSERT_TRUE(buyBus(h.game(), 1, 1).done());
    Bus& bus = *busInStand(h.game(), 1);
    giveRoute(bus, {kSecondStation, kFirstStation});
    h.step(800);
    ASSERT_EQ(bus.noway, 1) << "the stand's own test finds no way from there";
    EXPECT_TRUE(warnings().empty()) << "a bus waiting in its stand is in no trouble of the way";
    ASSERT_TRUE(startBus(h.game(), 1).done());
    std::vector<std::string> said;
    for (int k = 0; k < 1200; ++k) {
        h.step(1);
        for (const Warning& w : warnings()) said.push_back(w.text);
    }
    EXPECT_TRUE(said.empty()) << said.front();
    EXPECT_EQ(bus.noway, 0) << "the first request found the way";
    EXPECT_GT(bus.reached, 0) << "the bus drove its route";
}

// The view centres the bus a line leads to; the lines stand clear of its picture, at the home zoom and closer.
TEST_F(WarningListTest, TheLinesLeaveTheBusTheyLeadToInView) {
    layLine();
    Bus& first = busOnRoute(kStart);
    Bus& second = busOnRoute({21, kRow});
    h.step(2);
    for (Bus* b : {&first, &second}) {
        b->service1 = 15;
        h.step(2);
    }
    ASSERT_EQ(warnings().size(), 2u);
    const auto overlap = [](const ScreenRect& a, const ScreenRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (const bool closer : {false, true}) {
        if (closer) {
            h.pointerAtScreen({kScreenWidth / 2, kScreenHeight / 2});
            h.wheel(true);
            ASSERT_LT(h.game().view.w, kScreenWidth);
        }
        for (int k = 0; k < 2; ++k) {
            clickLine(k);
            Bus& bus = *busWithId(h.game(), warnings()[static_cast<std::size_t>(k)].bus);
            ASSERT_EQ(bus.selected, 1);
            h.step(1);
            const ScreenRect picture = pictureOnScreen(bus);
            for (int line = 0; line < 2; ++line)
                for (const ScreenRect& r : {text(line), show(line), dismiss(line)})
                    EXPECT_FALSE(overlap(r, picture))
                        << "line " << line << " covers the bus of line " << k << (closer ? ", zoomed in" : "");
        }
    }
}

TEST_F(WarningListTest, LinesQueueNewestFirstFiveAtATimeAndEachIsDismissedAlone) {
    layLine();
    std::vector<Bus*> buses;
    for (int i : {20, 21, 22, 23, 25, 26, 27}) buses.push_back(&busOnRoute({i, kRow}));
    h.step(2);
    // Wear is written here, bus by bus: no player wears seven buses one after the other this quickly.
    for (Bus* b : buses) {
        b->service1 = 15;
        h.step(1);
    }
    h.step(1);
    ASSERT_EQ(warnings().size(), 7u) << "none is dropped";
    for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(warnings()[k].bus, buses[6 - k]->id()) << "newest first";
    EXPECT_EQ(shownTexts().size(), static_cast<std::size_t>(kShown));
    bool countShown = false;
    for (const DrawCommand& c : frame()) countShown = countShown || c.text == "+2 more";
    EXPECT_TRUE(countShown) << "the lines not shown are counted";

    dismissLine(1);
    ASSERT_EQ(warnings().size(), 6u);
    EXPECT_EQ(warnings()[0].bus, buses[6]->id());
    EXPECT_EQ(warnings()[1].bus, buses[4]->id()) << "only the dismissed line goes";
    EXPECT_EQ(warnings()[5].bus, buses[0]->id()) << "the oldest moves up to be shown";
    h.step(3000);
    EXPECT_EQ(warnings().size(), 6u) << "a dismissed trouble that goes on is not said again";
    EXPECT_EQ(h.g().selected, 0) << "a cross selects nothing";
}

TEST_F(WarningListTest, ATroubleThatEndedIsSaidAgainWhenItComesBack) {
    layLine();
    Bus& bus = busOnRoute(kStart);
    h.step(2);
    bus.service1 = 15;
    h.step(2);
    bus.service1 = 100;  // as a service leaves it
    h.step(2);
    EXPECT_EQ(said(BusTrouble::BadlyWorn), 1);
    bus.service1 = 15;
    h.step(2);
    EXPECT_EQ(said(BusTrouble::BadlyWorn), 2);
}

TEST_F(WarningListTest, WithAToolOnTheControlOnlyMovesTheView) {
    layLine();
    Bus& bus = busOnRoute(kStart);
    h.step(2);
    bus.service1 = 15;
    h.step(2);
    clickButton(kRepairButton);
    ASSERT_EQ(h.g().repair, 1);
    clickLine(0);
    EXPECT_TRUE(viewCentredOn(bus.position()));
    EXPECT_EQ(bus.selected, 0);
    EXPECT_EQ(h.g().selected, 0);
}

TEST_F(WarningListTest, AClickOnALinesTextReachesTheBusUnderIt) {
    layLine();
    Bus& worn = busOnRoute(kStart);
    Bus& under = busOnRoute({21, kRow});
    h.step(2);
    worn.service1 = 15;
    h.step(2);
    ASSERT_EQ(warnings().size(), 1u);
    // The view is scrolled so that the second bus stands under the middle of the line's text.
    const ScreenRect words = text(0);
    const Point onText{(words.left + words.right) / 2, (words.top + words.bottom) / 2};
    const Point busAt = cellCentre(cellOfGrid(under.position()));
    h.game().view.x = busAt.x - onText.x * h.game().view.w / kScreenWidth;
    h.game().view.y = busAt.y - onText.y * h.game().view.h / kScreenHeight;
    h.leftClickScreen(onText);
    EXPECT_EQ(under.selected, 1);
    EXPECT_EQ(worn.selected, 0);
}

TEST_F(WarningListTest, ABusInAStandIsShownAtTheGarageAndNotSelected) {
    layLine();
    Bus& bus = busOnRoute(kStart);
    h.step(2);
    bus.service1 = 15;
    h.step(2);
    // Parked as a player would leave it after a return to the garage.
    bus.follower.end();
    bus.x = standPoint(1).x;
    bus.y = standPoint(1).y;
    bus.parking = 2;
    clickLine(0);
    EXPECT_TRUE(viewCentredOn(kGaragePoint));
    EXPECT_EQ(bus.selected, 0);
}

// The list only reads the buses: a company that has no list at all (nor the bar that carries it) plays exactly
// the same game.
TEST(WarningListReplay, AGameGoesTheSameWithTheListOrWithout) {
    const std::string script =
        "step 40\n"
        "pointer 0 screen 702 93\npress 0 left\nstep 1\nrelease 0 left\nstep 1\n"
        "create BusPlacer\n";
    auto play = [&](bool withList) {
        Harness h{5};
        h.run(script);
        if (!withList) h.game().room.removeAll<TopBar>();
        Game& game = h.game();
        game.dsroad.fill(0);
        game.mproad.blockAll();
        // A bus on a short road with no fuel station and no garage reached: dry, worn and lost in turn.
        for (int i = 20; i <= 26; ++i) {
            game.dsroad.write(i, 25, 7);
            game.dshouse.write(i, 25, 1);
            game.mproad.setFree(i, 25, true);
        }
        h.pointerAtWorld(cellCentre({22, 25}));
        h.leftClick();
        h.step(1);
        Bus* bus = game.room.first<Bus>();
        EXPECT_NE(bus, nullptr);
        bus->setStop(1, gridCentre(Cell{26, 25}));
        bus->setStop(2, gridCentre(Cell{20, 25}));
        bus->localstops = 2;
        bus->gaslevel = 5;
        bus->service1 = 19.5;
        h.step(4000);
        std::vector<double> state{game.g.money, static_cast<double>(game.room.count<Bus>())};
        game.room.each<Bus>([&](Bus& b) {
            for (double v : {b.x, b.y, b.gaslevel, b.service1, b.pathPosition(), b.noway, b.path}) state.push_back(v);
        });
        const std::size_t warned = withList ? h.game().room.first<TopBar>()->warnings().warnings().size() : 0;
        return std::pair{state, warned};
    };
    const auto [withList, warned] = play(true);
    EXPECT_GE(warned, 2u) << "the run had troubles to say";
    EXPECT_EQ(withList, play(false).first);
}

}  // namespace
}  // namespace qv::test
