// The top bar: the figures a new game shows at their places, the bus and station counts as the player adds
// to them, fuel stocks in red at zero and as locks while locked, the night shade, and the release on the bar
// that brings the view back to the start of the map.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "art/sounds.h"
#include "buses/bus.h"
#include "buses/bus_panel.h"
#include "garage/fuel_station.h"
#include "stations/station_fixture.h"
#include "ui/top_bar.h"

namespace qv::test {
namespace {

// What the last frame drew on the screen layer at one point.
std::optional<DrawCommand> textAt(Game& game, Point p) {
    // Both coordinates are compared exactly, so a figure is found only when it is drawn at the
    // very point its constant names. The first match in drawing order wins: by night, when the
    // money is written twice at one place, this returns the copy under the shade.
    for (const DrawCommand& d : game.draws.commands())
        if (d.layer == Layer::Screen && d.kind == DrawKind::Text && d.x == p.x && d.y == p.y) return d;
    return std::nullopt;
}
// The matches are copied out in drawing order. The callers rely on that order: one pairs the locks
// with the stocks by index.
std::vector<DrawCommand> imagesOf(Game& game, SpriteId sprite) {
    std::vector<DrawCommand> found;
    for (const DrawCommand& d : game.draws.commands())
        if (d.layer == Layer::Screen && d.kind == DrawKind::Image && d.sprite == sprite) found.push_back(d);
    return found;
}
// The placeholder lets a missing figure fail a plain string comparison with a readable message,
// where reading an empty optional would be undefined behaviour.
std::string textOrNone(Game& game, Point p) {
    const std::optional<DrawCommand> d = textAt(game, p);
    return d ? d->text : "(nothing)";
}

TEST(TopBar, ANewGameShowsItsFiguresAndFourLocks) {
    Harness h{7};
    h.step(40);
    Game& game = h.game();
    struct Figure {
        Point at;
        const char* text;
    };
    const std::vector<Figure> figures{{kTopBarMoneyAt, "$3 000 000"},
                                      {kTopBarDaysAt, "0"},
                                      {kTopBarBusesAt, "0/30"},
                                      {kTopBarStationsAt, "0/30"},
                                      {kTopBarFuelStocks[0].at, "10"}};
    for (const Figure& f : figures) {
        const std::optional<DrawCommand> d = textAt(game, f.at);
        // A missing text must end the test here, because the lines below dereference the optional.
        ASSERT_TRUE(d) << f.text;
        EXPECT_EQ(d->text, f.text);
        EXPECT_EQ(d->font, kTopBarFont);
        EXPECT_EQ(d->colour, kPanelText) << f.text;
        EXPECT_EQ(d->halign, HAlign::Centre) << f.text;
    }
    const std::vector<DrawCommand> locks = imagesOf(game, art::spr_top_lock_01);
    ASSERT_EQ(locks.size(), 4u);
    // Stock 0 is skipped because it is open and shows "10" above. Lock k - 1 therefore belongs to
    // stock k, so locks[0] must stand at the place of stock 1; this holds only while the locks are
    // drawn in the order of the stocks.
    for (std::size_t k = 1; k < kTopBarFuelStocks.size(); ++k) {
        EXPECT_EQ(locks[k - 1].x, kTopBarFuelStocks[k].at.x);
        EXPECT_EQ(locks[k - 1].y, kTopBarFuelStocks[k].at.y);
        EXPECT_FALSE(textAt(game, kTopBarFuelStocks[k].at)) << "a locked stock shows no number";
    }
    const std::vector<DrawCommand> bar = imagesOf(game, art::spr_top_menu);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].x, 512);
    EXPECT_EQ(bar[0].y, 36);
    EXPECT_TRUE(imagesOf(game, art::spr_topmenu_night).empty()) << "no shade by day";
}

class TopBarTest : public StationTest {
protected:
    // Reads the commands of the last drawn frame, not the game's state, so a test that writes a
    // global has to step before it asks for the figure.
    std::string figure(Point p) { return textOrNone(game(), p); }
};

TEST_F(TopBarTest, StationsAndBusesCountAsThePlayerAddsThem) {
    layUpDown({25, 25});
    placeStation({25, 25});
    clickButton(kStationButton);
    EXPECT_EQ(figure(kTopBarStationsAt), "1/30");
    EXPECT_EQ(figure(kTopBarBusesAt), "0/30");

    layLeftRight({12, 30});
    h.run("create BusPlacer");
    h.leftClickCell({12, 30});
    h.leftClickCell({13, 30});
    h.run("destroy BusPlacer");
    // One more frame, so that the bar is drawn again after the second bus is placed. The room's
    // own count is then checked before the figure, which tells a failed placement from a stale
    // bar.
    h.step();
    EXPECT_EQ(game().room.count<Bus>(), 2);
    EXPECT_EQ(figure(kTopBarBusesAt), "2/30");
    EXPECT_EQ(figure(kTopBarStationsAt), "1/30");
}

TEST_F(TopBarTest, FuelStocksShowTheirCountRedAtZeroAndALockWhileLocked) {
    struct Case {
        FuelKind kind;
        double stock;
        const char* text;  // nullptr: the lock
        Colour colour;
    };
    // All cases run in turn on one game. Gasoline going from 0 to 3 thus also shows that the red
    // goes away again, and a stock of -1 stands for a locked kind, as against 0, which is open but
    // empty.
    const std::vector<Case> cases{
        {FuelKind::Gasoline, 0, "0", kEmptyStockText}, {FuelKind::Gasoline, 3, "3", kPanelText},
        {FuelKind::Diesel, 0, "0", kEmptyStockText},   {FuelKind::Diesel, 16, "16", kPanelText},
        {FuelKind::Biofuel, 1, "1", kPanelText},       {FuelKind::Eco, -1, nullptr, {}},
        {FuelKind::Hydro, 0, "0", kEmptyStockText},    {FuelKind::Hydro, 120, "120", kPanelText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(fuelKind(c.kind).name) + " at " + std::to_string(c.stock));
        fuelStock(h.g(), c.kind) = c.stock;
        h.step();
        // The kind's enum value is the index of its place on the bar, so the order of FuelKind and
        // that of kTopBarFuelStocks must stay the same.
        const Point at = kTopBarFuelStocks[static_cast<std::size_t>(c.kind)].at;
        const std::optional<DrawCommand> d = textAt(game(), at);
        // Other kinds may still be locked while this one is open, so a lock counts only if it
        // stands at this stock's own place.
        bool locked = false;
        for (const DrawCommand& lock : imagesOf(game(), art::spr_top_lock_01))
            locked = locked || (lock.x == at.x && lock.y == at.y);
        if (c.text) {
            ASSERT_TRUE(d);
            EXPECT_EQ(d->text, c.text);
            EXPECT_EQ(d->colour, c.colour);
            EXPECT_FALSE(locked);
        } else {
            EXPECT_FALSE(d);
            EXPECT_TRUE(locked);
        }
    }
}

TEST_F(TopBarTest, MoneyAndDaysFollowTheGlobals) {
    h.g().money = 1234567;
    h.g().days = 12;
    h.step();
    EXPECT_EQ(figure(kTopBarMoneyAt), "$1 234 567");
    EXPECT_EQ(figure(kTopBarDaysAt), "12");
    h.g().money = -594600;
    h.step();
    EXPECT_EQ(figure(kTopBarMoneyAt), "-$594 600") << "a debt's minus comes before the dollar";
}

TEST_F(TopBarTest, ByNightTheShadeLiesOverTheBarAndItsFiguresAreWrittenAgainAboveIt) {
    h.g().daytime = 1;
    h.step();
    const std::vector<DrawCommand> shade = imagesOf(game(), art::spr_topmenu_night);
    ASSERT_EQ(shade.size(), 1u);
    EXPECT_EQ(shade[0].x, 517);
    EXPECT_EQ(shade[0].y, 38);
    EXPECT_DOUBLE_EQ(shade[0].alpha, 0.7);
    // The shade dims the bar, its figures and the locks; then the figures, not the locks, are written again.
    const std::vector<DrawCommand>& frame = game().draws.commands();
    // Positions in the command list, used below as the order of drawing: a smaller index is drawn
    // earlier.
    std::vector<std::size_t> money, locks;
    std::size_t shadeAt = 0;
    for (std::size_t k = 0; k < frame.size(); ++k) {
        const DrawCommand& d = frame[k];
        if (d.kind == DrawKind::Image && d.sprite == art::spr_topmenu_night) shadeAt = k;
        if (d.kind == DrawKind::Text && d.y == kTopBarMoneyAt.y && d.x == kTopBarMoneyAt.x) money.push_back(k);
        if (d.kind == DrawKind::Image && d.sprite == art::spr_top_lock_01) locks.push_back(k);
    }
    // One copy from the bar itself and one written again for the night. With exactly two, the
    // first has to come before the shade and the second after it.
    ASSERT_EQ(money.size(), 2u);
    EXPECT_LT(money[0], shadeAt);
    EXPECT_GT(money[1], shadeAt);
    EXPECT_EQ(frame[money[1]].text, "$3 000 000");
    // Guards the call to back(). The indices were collected in rising order, so if the last lock
    // comes before the shade, all of them do.
    ASSERT_FALSE(locks.empty());
    EXPECT_LT(locks.back(), shadeAt);
}

TEST_F(TopBarTest, ALeftReleaseOnTheBarBringsTheViewHome) {
    struct Case {
        Point at;
        bool home;
    };
    // The points pin the edges to the pixel: x = 62 and 969 are on the bar while 61 and 970 are
    // not, and y = 60 is on it while 61 is not.
    const std::vector<Case> cases{
        {{545, 30}, true},   // over the station count
        {{700, 30}, true},   // over the fuel figures
        {{62, 10}, true},    // the corners count
        {{969, 60}, true},
        {{61, 30}, false},   // beside the bar
        {{500, 61}, false},  // below it
        {{970, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        // Set anew for each case, since a release that brought the view home would otherwise leave
        // it there and the next case could not tell whether its own click had moved it.
        game().view.x = 1000;
        game().view.y = 800;
        const int plays = h.audio().plays();
        h.leftClickScreen(c.at);
        EXPECT_EQ(game().view.x, c.home ? kHomeView.x : 1000);
        EXPECT_EQ(game().view.y, c.home ? kHomeView.y : 800);
        // A press on the fuel figures also opens the fuel station's panel, with a sound of its own.
        if (c.home) {
            // Only a rise is asked for, as the number of sounds depends on the point. The bar's
            // click comes with the release, after any sound of the press, so it is the last one
            // played.
            EXPECT_GT(h.audio().plays(), plays);
            EXPECT_EQ(h.audio().last(), art::sd_click);
        }
    }
}

// The press opens the fuel station's panel; its release, on the bar as well, brings the view home.
TEST_F(TopBarTest, APressOnTheFuelFiguresOpensTheFuelPanelAndItsReleaseBringsTheViewHome) {
    const FuelStation* fuel = game().room.first<FuelStation>();
    ASSERT_NE(fuel, nullptr);
    game().view.x = 1000;
    game().view.y = 800;
    // Press and release are sent apart, not as one click, so that the state between them can be
    // checked: the panel is already open while the view has not moved.
    h.pointerAtScreen({700, 30});
    h.press(Button::Left);
    EXPECT_EQ(fuel->menu, 1);
    EXPECT_EQ(game().view.x, 1000);
    h.release(Button::Left);
    // The release must not close the panel that its own press opened.
    EXPECT_EQ(fuel->menu, 1);
    EXPECT_EQ(game().view.x, kHomeView.x);
    EXPECT_EQ(game().view.y, kHomeView.y);
}

TEST_F(TopBarTest, NeitherTheRightButtonNorAMutedGameClicks) {
    game().view.x = 1000;
    h.pointerAtScreen({545, 30});
    h.rightClick();
    EXPECT_EQ(game().view.x, 1000) << "a right release leaves the view";

    // Muting silences the click but not its effect: the view still goes home while the count of
    // plays stays as it was.
    h.g().sound = 0;
    const int plays = h.audio().plays();
    h.leftClickScreen({545, 30});
    EXPECT_EQ(game().view.x, kHomeView.x);
    EXPECT_EQ(h.audio().plays(), plays);
}

}  // namespace
}  // namespace qv::test
