// The bus panel: its needles, the colours and format of its figures, what it draws where, its status messages
// and the view that follows the selected bus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "art/painter.h"
#include "bus_fixture.h"
#include "buses/bus_panel.h"
#include "buses/bus_selector.h"
#include "world/coords.h"

namespace qv::test {
namespace {

// The needles of one bus outside any game, moved frame by frame.
struct NeedleBench {
    // The bus is built on its own and keeps its creation values except for the type, so a test
    // relies on those starting angles unless it writes a field itself.
    Bus bus;
    explicit NeedleBench(double type = 1) { bus.type = type; }
    // Calls moveNeedles and nothing else, so speed, path position, fuel and load stay as the test
    // left them however many frames pass.
    void frames(int n) {
        for (int k = 0; k < n; ++k) moveNeedles(bus);
    }
};

TEST(BusPanelNeedles, PassengerNeedleFollowsTheModelsMarks) {
    // The loads are fed in one per frame and the angle is checked after the last, so a row with
    // two loads shows what the needle keeps from the first.
    struct Case {
        double type;
        std::vector<double> loads;  // passengers at successive frames
        double angle;
    };
    // The needle has three resting places: 70 when empty, 0 from half, -70 when full. A load
    // between empty and half changes nothing: in model 4 a load of 12 sets 0 and a following 5
    // leaves it at 0, while 5 alone leaves the creation value, 70.
    const std::vector<Case> cases{
        {4, {12}, 0},          // half of model 4 is 10
        {4, {20}, -70},        // full
        {4, {12, 5}, 0},       // below half it keeps where it was
        {4, {20, 5}, -70},
        {4, {20, 0}, 70},      // empty
        {4, {5}, 70},          // from its creation value
        {1, {1}, 0},           // model 1: half 1, full 2
        {1, {2}, -70},
        {8, {3}, 70},          // model 8: half 4
        {8, {4}, 0},
    };
    // A new bench for each row, because the "keeps where it was" rows depend on the angle the bus
    // starts with.
    for (const Case& c : cases) {
        NeedleBench b{c.type};
        for (double load : c.loads) {
            b.bus.passengers = load;
            b.frames(1);
        }
        EXPECT_EQ(b.bus.angle3, c.angle) << "model " << c.type << " ending with " << c.loads.back();
    }
}

TEST(BusPanelNeedles, FuelNeedleStepsEveryTwentyFiveUnits) {
    struct Case {
        double from, gas, angle;
    };
    // From 25 to 499 the expected angles fit -70 + 7 * floor(gas / 25): 49 gives one step, -63;
    // 250 gives ten, 0; 499 gives nineteen, 63. At zero or below the needle goes to -70. The last
    // two rows start elsewhere than 70 so that a needle that stays can be told from one that is
    // set.
    const std::vector<Case> cases{
        {70, 25, -63}, {70, 250, 0}, {70, 475, 63}, {70, 499, 63}, {70, 49, -63}, {70, 50, -56},
        {70, 0, -70},  {70, -3, -70},
        {0, 10, 0},    // between 0 and 25 the needle stays
        {-63, 24.9, -63},
    };
    for (const Case& c : cases) {
        NeedleBench b;
        // The start angle is written by hand because levels between 0 and 25 must leave it
        // untouched, and the expected value of those rows is the start itself.
        b.bus.angle2 = c.from;
        b.bus.gaslevel = c.gas;
        b.frames(1);
        EXPECT_EQ(b.bus.angle2, c.angle) << "fuel " << c.gas;
    }
    // One bus through the same levels in turn: each frame reads the level the tank holds at that frame.
    NeedleBench one;
    // The start angle is rewritten here too, so a result that differs from the loop above can come
    // only from something carried over between frames, such as a remembered fuel level.
    for (const Case& c : cases) {
        one.bus.angle2 = c.from;
        one.bus.gaslevel = c.gas;
        one.frames(1);
        EXPECT_EQ(one.bus.angle2, c.angle) << "fuel " << c.gas << " after the levels before it";
    }
}

// At 500 the needle is moved by an increment instead of being set from the level, so the test
// first brings it to 63 with 475. Fourteen half-degree frames then take it to 70; since 70 is not
// yet past 70, one more frame adds the last half degree and it rests at 70.5.
TEST(BusPanelNeedles, AFullTankSweepsTheFuelNeedleJustPastFull) {
    NeedleBench b;
    b.bus.gaslevel = 475;
    b.frames(1);
    ASSERT_EQ(b.bus.angle2, 63);
    b.bus.gaslevel = 500;
    b.frames(1);
    EXPECT_EQ(b.bus.angle2, 63.5) << "half a degree a frame";
    b.frames(13);
    EXPECT_EQ(b.bus.angle2, 70);
    b.frames(1);
    EXPECT_EQ(b.bus.angle2, 70.5);
    b.frames(100);
    EXPECT_EQ(b.bus.angle2, 70.5) << "it stops once past 70";
}

// The same bench runs through top speed, a surge and a stop, so each phase starts from the angle
// the last one left. The needle begins at 128 and a smaller angle means faster: 1 + 126 frames at
// top speed bring it to 1.
TEST(BusPanelNeedles, SpeedNeedleSwingsWithTheBusesSpeed) {
    NeedleBench b;  // model 1, top speed 0.8
    // A position inside the path is needed here: at position 1 the needle goes back to rest even
    // at top speed, as the last part of the test shows.
    b.bus.setPathPosition(0.5);
    b.bus.setPathSpeed(0.8);
    b.frames(1);
    EXPECT_EQ(b.bus.angle1, 127) << "on its way at top speed the needle falls one degree a frame";
    b.frames(126);
    EXPECT_EQ(b.bus.angle1, 1);
    b.frames(1);
    EXPECT_EQ(b.bus.angle1, 5) << "on reaching 0 it springs back to 5 in the same frame";
    // From 5 the frames give 4, 3, 2, 1 and then 5 again, because 0 is replaced within the frame
    // that reaches it. Twenty frames cover this cycle of five four times, and 0 must not turn up
    // in the set.
    std::set<double> seen;
    for (int k = 0; k < 20; ++k) {
        b.frames(1);
        seen.insert(b.bus.angle1);
    }
    EXPECT_EQ(seen, (std::set<double>{1, 2, 3, 4, 5})) << "at top speed it trembles between 0 and 5";

    b.bus.setPathSpeed(0.5);  // a surge: neither top speed nor standing
    b.frames(200);
    EXPECT_GE(b.bus.angle1, 50);
    EXPECT_LE(b.bus.angle1, 52) << "a surge settles the needle near 50";

    b.bus.setPathSpeed(0);
    b.frames(200);
    EXPECT_GE(b.bus.angle1, 128);
    EXPECT_LT(b.bus.angle1, 131) << "a bus that stands returns to 128";

    // At top speed but standing at a path's end, the needle goes back to rest in steps of 5.
    NeedleBench atStop;
    // Starting from 0 in steps of 5, the first multiple to reach 128 is 130, after 26 frames. The
    // 41 frames run here would give 205 if the needle did not stop there.
    atStop.bus.angle1 = 0;
    atStop.bus.setPathSpeed(0.8);
    atStop.bus.setPathPosition(1);
    atStop.frames(1);
    EXPECT_EQ(atStop.bus.angle1, 5);
    atStop.frames(40);
    EXPECT_EQ(atStop.bus.angle1, 130);
}

TEST(BusPanelFigures, FuelFigureColourByFuelKind) {
    struct Case {
        FuelKind kind;
        double figure;
        Colour colour;
    };
    // Both limits of a fuel kind belong to the stronger colour: for diesel 3.99 is plain text, 4
    // is already a warning and 5 an alarm. The limits differ by kind, so a figure of 4.6 is plain
    // for gasoline but would be a warning for diesel.
    const std::vector<Case> cases{
        {FuelKind::Gasoline, 4.6, kPanelText},    {FuelKind::Gasoline, 7.2, kPanelWarning},
        {FuelKind::Gasoline, 8.4, kPanelAlarm},   {FuelKind::Gasoline, 7, kPanelWarning},
        {FuelKind::Gasoline, 8, kPanelAlarm},     {FuelKind::Diesel, 3.99, kPanelText},
        {FuelKind::Diesel, 4, kPanelWarning},     {FuelKind::Diesel, 5, kPanelAlarm},
        {FuelKind::Biofuel, 2.59, kPanelText},    {FuelKind::Biofuel, 2.6, kPanelWarning},
        {FuelKind::Biofuel, 3, kPanelAlarm},      {FuelKind::Eco, 2.2, kPanelWarning},
        {FuelKind::Eco, 2.4, kPanelAlarm},        {FuelKind::Hydro, 0.79, kPanelText},
        {FuelKind::Hydro, 0.8, kPanelWarning},    {FuelKind::Hydro, 1, kPanelAlarm},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fuelFigureColour(c.kind, c.figure), c.colour)
            << fuelKind(c.kind).name << " " << c.figure;
}

TEST(BusPanelFigures, FractionsGetTwoDecimalsAndWholeNumbersNone) {
    EXPECT_EQ(panelFigure(0.25), "0.25");
    EXPECT_EQ(panelFigure(4.6), "4.60");
    EXPECT_EQ(panelFigure(12), "12");
    EXPECT_EQ(panelFigure(0), "0");
    // In binary floating point this sum is slightly more than 0.3, so the figure has to be rounded
    // to two decimals rather than printed in full.
    EXPECT_EQ(panelFigure(0.1 + 0.2), "0.30");
}

struct Pixel {
    int r, g, b, a;
};
// Pixels lie row by row with four bytes each, so in a bitmap 10 wide the pixel (2, 1) starts at
// byte (1 * 10 + 2) * 4 = 48. The point must lie inside the bitmap.
Pixel pixelAt(const art::Bitmap& bitmap, int x, int y) {
    const std::uint8_t* p = bitmap.rgba.data() + (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The console's controls lie under the circles the pointer hits: blue caps, the route editor's amber while it
// is open; outside the close control's circle the console shows no part of it.
TEST(BusPanelArt, ControlsArePaintedOnTheirHitCircles) {
    const art::Bitmap closed = art::paintFrame(art::spr_menu, 0);
    const art::Bitmap open = art::paintFrame(art::spr_menu_02, 0);
    // The screen height of the bitmap's top row, as the panel is drawn with its origin at height
    // 660. Subtracting it turns a control's screen y into a bitmap row; x is used unchanged, so
    // the bitmap's left edge has to stand at screen x 0.
    const double top = 660 - art::kSprites[art::spr_menu].originY;
    for (const Circle& control : {kRouteEditorControl, kReturnControl, kServiceParkControl, kServiceContinueControl}) {
        // On the cap, between its rim and its pictogram.
        const int x = static_cast<int>(control.centre.x), y = static_cast<int>(control.centre.y - top - 28);
        const Pixel cap = pixelAt(closed, x, y);
        EXPECT_GT(cap.b, cap.r + 60) << "a blue cap at " << control.centre.x;
        // Three pixels above the top of the hit circle. Together with the cap sample this ties the
        // painted size to the radius: a cap painted too large would show its blue here.
        const Pixel rimOutside = pixelAt(closed, x, static_cast<int>(control.centre.y - top - control.radius - 3));
        EXPECT_LT(rimOutside.b, 110) << "the console, not the cap, just outside " << control.centre.x;
    }
    // The offset was worked out from spr_menu, so this sample counts on spr_menu_02 having the
    // same vertical origin.
    const Pixel lit = pixelAt(open, 132, static_cast<int>(730 - top - 28));
    EXPECT_GT(lit.r, lit.b + 60) << "the route editor's control glows amber while the editor is open";
}

TEST(BusPanelArt, LampsReadClearlyOnAndOff) {
    for (SpriteId lamp : {art::spr_lamp_01, art::spr_lamp_02, art::spr_lamp_03}) {
        const Pixel off = pixelAt(art::paintFrame(lamp, 0), 12, 24);
        const Pixel on = pixelAt(art::paintFrame(lamp, 1), 12, 24);
        EXPECT_GT(on.r, off.r + 100) << art::kSprites[static_cast<std::size_t>(lamp)].name;
    }
    // Walks the sprite ids as a range, so the status labels must stay next to each other in the
    // catalog, and a sprite added between these two must also have two differing frames.
    for (SpriteId label = art::spr_nonextstop; label <= art::spr_greensignal; ++label)
        EXPECT_NE(art::paintFrame(label, 0).rgba, art::paintFrame(label, 1).rgba)
            << art::kSprites[static_cast<std::size_t>(label)].name << " blinks";
}

// A bus on a straight road, selected by a click as a player selects it.
class BusPanelTest : public BusTest {
protected:
    static constexpr Cell kBusCell{25, kRow};

    // The last step draws the panel, so a test can read the frame straight away. The selection is
    // checked with EXPECT because gtest's ASSERT macros cannot be used in a function that returns
    // a value.
    Bus& selectedBus() {
        layStraightRoad();
        Bus& bus = placeBus(kBusCell);
        h.step(2);
        h.leftClickCell(kBusCell);
        EXPECT_EQ(bus.selected, 1);
        h.step(1);
        return bus;
    }

    // The pointers lead into the current frame's command list, in draw order, so they are to be
    // read before the next step draws a new frame.
    std::vector<const DrawCommand*> screenImages(SpriteId sprite) {
        std::vector<const DrawCommand*> found;
        for (const DrawCommand& c : frame())
            if (c.layer == Layer::Screen && c.kind == DrawKind::Image && c.sprite == sprite) found.push_back(&c);
        return found;
    }
    // Returns a copy of the first text at exactly this point. The coordinates are compared without
    // tolerance, so moving a text on the panel by one unit means changing the tests that look for
    // it.
    std::optional<DrawCommand> textAt(double x, double y) {
        for (const DrawCommand& c : frame())
            if (c.layer == Layer::Screen && c.kind == DrawKind::Text && c.x == x && c.y == y) return c;
        return std::nullopt;
    }
    // The placeholder makes a missing text fail as an ordinary string comparison that shows what
    // was expected.
    std::string textOrNone(double x, double y) {
        const std::optional<DrawCommand> t = textAt(x, y);
        return t ? t->text : "(none)";
    }
    // A later position means drawn on top. An absent sprite gives the frame's size, which is
    // larger than any real position, so its presence needs a check of its own.
    std::size_t indexOf(SpriteId sprite) {
        const auto& f = frame();
        for (std::size_t k = 0; k < f.size(); ++k)
            if (f[k].layer == Layer::Screen && f[k].sprite == sprite) return k;
        return f.size();
    }
};

TEST_F(BusPanelTest, ThePanelShowsTheSelectedBusesFiguresWhereTheyBelong) {
    Bus& bus = selectedBus();
    bus.faremoney = 1234000;
    bus.passengers = 2;
    bus.consump = 4.6;
    bus.service1 = 45;
    // The fields are written directly, and the panel shows them once a step has drawn a new frame.
    h.step(1);

    ASSERT_EQ(screenImages(art::spr_menu).size(), 1u);
    EXPECT_EQ(screenImages(art::spr_menu)[0]->x, 512);
    EXPECT_EQ(screenImages(art::spr_menu)[0]->y, 660);
    ASSERT_EQ(screenImages(art::spr_speedmenu).size(), 1u);
    EXPECT_EQ(screenImages(art::spr_speedmenu)[0]->frame, 0) << "model 1's face";
    EXPECT_EQ(screenImages(art::spr_smallfuelicon_01).at(0)->frame, 0) << "gasoline";
    EXPECT_EQ(screenImages(art::spr_mutato_01).size(), 2u);
    EXPECT_EQ(screenImages(art::spr_mutato_02).at(0)->angle, bus.angle1);

    EXPECT_EQ(textOrNone(355, 741), "$1 234 000");
    EXPECT_EQ(textAt(355, 741)->font, 2);
    EXPECT_EQ(textOrNone(510, 744), "FORTE ONE 120");
    EXPECT_EQ(textAt(510, 744)->font, 6);
    EXPECT_EQ(bus.modelName, "FORTE ONE 120");
    // The 1 and the 2 beside it are the half and full marks of model 1's passenger dial, the
    // values at which its needle moves; the 2 at (360, 690) is the load itself.
    EXPECT_EQ(textOrNone(347, 630), "1");
    EXPECT_EQ(textOrNone(384, 640), "2");
    EXPECT_EQ(textAt(384, 640)->colour, kDialMark);
    EXPECT_EQ(textOrNone(360, 690), "2");
    EXPECT_EQ(textOrNone(658, 690), "4.60");
    EXPECT_EQ(textAt(658, 690)->colour, kPanelText) << "a model-1 bus at condition 45 with a figure of 4.6";
    EXPECT_EQ(textAt(658, 690)->font, 3);

    // Condition 45 blinks the service lamp with the bus's phase; the other two stay dark.
    bus.villog = 1;
    h.step(1);
    EXPECT_EQ(screenImages(art::spr_lamp_01).at(0)->frame, 0);
    EXPECT_EQ(screenImages(art::spr_lamp_02).at(0)->frame, 1);
    EXPECT_EQ(screenImages(art::spr_lamp_03).at(0)->frame, 0);
    EXPECT_EQ(screenImages(art::spr_lamp_03).at(0)->x, 710);
    EXPECT_EQ(screenImages(art::spr_close).at(0)->frame, 0) << "by day";
    EXPECT_TRUE(screenImages(art::spr_menu_night_01).empty());
}

TEST_F(BusPanelTest, ShortLabelsNameTheFiguresAndGiveTheConditionAndFuelLeftAsNumbers) {
    Bus& bus = selectedBus();
    struct Case {
        double condition, fuel;
        const char* conditionText;
        const char* fuelText;
        Colour conditionColour;
    };
    // Rounded down, so that a bus shown at 20 is not yet badly worn; never below 0.
    const Case cases[] = {
        {100, 250, "condition 100", "fuel left 250", {176, 184, 198}},
        {20, 499.9, "condition 20", "fuel left 499", {176, 184, 198}},
        {19.99, 0.5, "condition 19", "fuel left 0", kPanelAlarm},
        {-3, -2, "condition 0", "fuel left 0", kPanelAlarm},
    };
    // The number is rounded but the colour goes by the unrounded condition: 19.99 reads 19 in the
    // alarm colour, while exactly 20 is still plain. Fuel of 499.9 reads 499, not 500.
    for (const Case& c : cases) {
        bus.service1 = c.condition;
        bus.gaslevel = c.fuel;
        h.step(1);
        SCOPED_TRACE(c.conditionText);
        EXPECT_EQ(textOrNone(670, 726), c.conditionText);
        EXPECT_EQ(textAt(670, 726)->colour, c.conditionColour);
        EXPECT_EQ(textOrNone(673, 626), c.fuelText);
    }
    EXPECT_EQ(textOrNone(347, 669), "passengers");
    EXPECT_EQ(textOrNone(658, 669), "fuel use") << "over the fuel-use figure at (658, 690)";
    EXPECT_EQ(textOrNone(354, 759), "fares earned") << "under the fares at (355, 741)";
}

TEST_F(BusPanelTest, ABadlyWornBusBlinksAMarkAboveItsPictureSelectedOrNot) {
    Bus& bus = selectedBus();
    // Closing the panel deselects the bus, so marks seen below do not depend on the selection.
    h.leftClickScreen(kCloseControl.centre);
    h.step(12);
    ASSERT_EQ(bus.selected, 0);
    // The panel uses the same sprite for one of its lamps, so the layer is what tells the mark
    // over the bus from the lamp.
    const auto marks = [&] {
        int n = 0;
        for (const DrawCommand& c : frame()) n += c.layer == Layer::World && c.sprite == art::spr_lamp_01 ? 1 : 0;
        return n;
    };
    for (double condition : {20.0, 19.5}) {
        bus.service1 = condition;
        std::set<int> seen;
        // Collecting the distinct counts over 130 steps checks the blink without fixing its phase:
        // a worn bus must show both no mark and one mark, and no step may show two. The run has to
        // be long enough to meet both phases.
        for (int k = 0; k < 130; ++k) {
            h.step(1);
            seen.insert(marks());
        }
        EXPECT_EQ(seen, (condition < 20 ? std::set<int>{0, 1} : std::set<int>{0})) << "condition " << condition;
    }
}

TEST_F(BusPanelTest, ATypeOutsideTheTableIsNamedBus) {
    Bus& bus = selectedBus();
    // The bus has already been stepped with a valid type, so the name must follow a later change
    // of type and not just the one at creation.
    bus.type = 9;
    h.step(1);
    EXPECT_EQ(bus.modelName, "BUS");
    EXPECT_EQ(textOrNone(510, 744), "BUS");
}

TEST_F(BusPanelTest, ByNightTheShadeLiesOverThePanelAndTheCloseControlShowsItsNightFrame) {
    selectedBus();
    h.g().daytime = 1;
    h.step(1);
    const std::vector<const DrawCommand*> shade = screenImages(art::spr_menu_night_01);
    ASSERT_EQ(shade.size(), 1u);
    EXPECT_EQ(shade[0]->alpha, 0.5);
    const auto& f = frame();
    // A new bus has earned nothing, so its fares read "$0"; that text stands for the figures when
    // their place in the draw order is compared with the shade's.
    const auto fares = std::find_if(f.begin(), f.end(), [](const DrawCommand& c) { return c.text == "$0"; });
    ASSERT_NE(fares, f.end());
    EXPECT_GT(indexOf(art::spr_menu_night_01), static_cast<std::size_t>(fares - f.begin()))
        << "the shade lies over the figures too";
    EXPECT_GT(indexOf(art::spr_close), indexOf(art::spr_menu_night_01)) << "the close control is not dimmed";
    EXPECT_EQ(screenImages(art::spr_close).at(0)->frame, 1);
}

TEST_F(BusPanelTest, OnlyTheSelectedBusShowsAPanelButEveryBusMovesItsNeedles) {
    layStraightRoad();
    Bus& other = placeBus({21, kRow});
    h.step(1);
    EXPECT_TRUE(screenImages(art::spr_menu).empty()) << "no bus selected";
    // With model 1's values, 475 units of fuel put that needle at 63 and two passengers fill the
    // bus, which gives -70. No bus is selected at this point, so the needles cannot depend on the
    // panel being shown.
    other.gaslevel = 475;
    other.passengers = 2;
    h.step(1);
    EXPECT_EQ(other.angle2, 63);
    EXPECT_EQ(other.angle3, -70);

    Bus& bus = selectedBus();
    EXPECT_EQ(screenImages(art::spr_menu).size(), 1u);
    bus.parking = 2;  // parked in a stand by itself
    h.step(1);
    EXPECT_TRUE(screenImages(art::spr_menu).empty());
}

TEST_F(BusPanelTest, TheReturnControlShowsTheBusOnItsWayToTheGarage) {
    Bus& bus = selectedBus();
    EXPECT_TRUE(statusShown().empty());
    // No step follows the click, so the click itself has to leave a newly drawn frame for the
    // status check below.
    h.leftClickScreen(kReturnControl.centre);
    EXPECT_EQ(bus.goal().x, kGaragePoint.x);
    EXPECT_EQ(statusShown(), (std::vector<SpriteId>{art::spr_service_tag_01}));
    EXPECT_EQ(screenImages(art::spr_service_tag_01).at(0)->frame, static_cast<int>(bus.villog));

    // With every stand taken the bus cannot park: that notice lies over the first.
    for (double Globals::*stand : {&Globals::empty1, &Globals::empty2, &Globals::empty3, &Globals::empty4,
                                   &Globals::empty5, &Globals::empty6})
        h.g().*stand = 2;
    h.step(1);
    // The messages share one place and are listed in draw order, so the last in the list is the
    // one on top.
    EXPECT_EQ(statusShown(), (std::vector<SpriteId>{art::spr_service_tag_01, art::spr_noemptystand}));
}

TEST_F(BusPanelTest, StatusMessagesByTheBusesState) {
    Bus& bus = selectedBus();
    bus.setTimer(Bus::RouteTick, -1);  // the states below hold still while the frame is drawn
    bus.setTimer(Bus::PathRequest, -1);
    struct Case {
        const char* state;
        Point goal;
        double noway, reached, path, position, gas, stock;
        std::vector<SpriteId> shown;
    };
    // About the middle of cell (25, 25), where the bus stands: 25 * 75 + 37.5 is 1912.5. It serves
    // as a goal that is neither the fuel point nor the garage.
    const Point stop{1912, 1912};
    // Several rows differ from a neighbour in one value to show what decides the message. With no
    // way, reached 2 shows it and reached 0 does not; at the fuel point with an empty tank, stock
    // 0 shows it and stock 10 does not; with a full tank, stock 9 shows it and stock 0 does not.
    const std::vector<Case> cases{
        {"no way to the next stop", stop, 1, 2, 0, 0, 250, 10, {art::spr_nonextstop}},
        {"no way before the first stop of a lap", stop, 1, 0, 0, 0, 250, 10, {}},
        {"no way to the fuel point", kFuelPoint, 0, 100, 7, 0, 0.5, 10, {art::spr_no_way_01}},
        {"no way to the garage", kGaragePoint, 0, 1, 7, 0.5, 250, 10, {art::spr_no_way_02}},
        {"at the fuel point with no fuel in stock", kFuelPoint, 0, 100, 0, 1, 0, 0, {art::spr_nofuel_01}},
        {"at the fuel point with fuel in stock", kFuelPoint, 0, 100, 0, 1, 0, 10, {}},
        {"just refuelled", stop, 0, 0, 0, 0, 500, 9, {art::spr_fueling_01}},
        {"refuelled from the last refill", stop, 0, 0, 0, 0, 500, 0, {}},
    };
    // Every field of the case is written anew for each row, since one bus serves them all and a
    // value left from the row before could bring up its message.
    for (const Case& c : cases) {
        bus.setGoal(c.goal);
        bus.noway = c.noway;
        bus.reached = c.reached;
        bus.path = c.path;
        bus.setPathPosition(c.position);
        bus.setPathSpeed(0);
        bus.gaslevel = c.gas;
        h.g().gasoline = c.stock;
        h.step(1);
        EXPECT_EQ(statusShown(), c.shown) << c.state;
    }
}

TEST_F(BusPanelTest, ABusHeldAtARedLightSaysSo) {
    // A crossing with a light; the bus drives to and fro through it and waits at it now and then.
    layStraightRoad();
    // These two cells join the row at (25, 25) from both sides and make it a crossing with four
    // arms.
    layRoadAlong({{25, 24}, {25, 26}});
    placeLight({25, kRow});
    clickButton(kTrafficLightButton);
    ASSERT_EQ(lights(), 1);
    Bus& bus = placeBus({21, kRow});
    // The stops lie on either side of the light, so the bus passes the junction on each leg and
    // gets many chances to meet a red one.
    giveRoute(bus, {{29, kRow}, {21, kRow}});
    h.leftClickCell({21, kRow});
    ASSERT_EQ(bus.selected, 1);
    auto signalShown = [&] {
        const std::vector<SpriteId> shown = statusShown();
        return std::find(shown.begin(), shown.end(), art::spr_greensignal) != shown.end();
    };
    ASSERT_TRUE(h.stepUntil(6000, signalShown)) << "the bus waits at the light at some time";
    // The light may turn after the bus's update and before the panel is drawn: the bus stops in the next step.
    h.step(1);
    EXPECT_EQ(bus.pathSpeed(), 0) << "held";
    // The junction cell begins at 75 * 25 = 1875. A smaller x means the bus was stopped before
    // entering it, on an eastward leg.
    EXPECT_LT(bus.x, 75.0 * 25) << "west of the junction";
    // The middle of the row is 1912.5, and a margin of 30 keeps the bus within the road cell, 1875
    // to 1950, while leaving room for driving off the centre line.
    EXPECT_NEAR(bus.y, 75.0 * kRow + 37.5, 30) << "on the road through the junction";
    const double x = bus.x;
    ASSERT_TRUE(h.stepUntil(2000, [&] { return !signalShown(); }));
    EXPECT_NE(bus.x, x) << "the message goes when the bus drives on";
}

TEST_F(BusPanelTest, TheViewFollowsTheSelectedBusWhileTheRouteEditorIsClosed) {
    Bus& bus = selectedBus();
    giveRoute(bus, {{29, kRow}, {21, kRow}});
    // The view is set in the bus's update, before the bus moves on along its path in the same step.
    auto centredOnBus = [&] {
        const Point p = project(bus.position());
        h.step(1);
        const View& v = h.game().view;
        return v.x == p.x + 3755 - v.w / 2 && v.y == p.y - 45 - v.h / 2;
    };
    h.step(200);
    EXPECT_TRUE(centredOnBus());
    // The bus started at the middle of its cell, x = 1912.5, so passing 1913 shows that the view
    // was following a moving bus and not resting on a standing one.
    EXPECT_GT(bus.x, 75.0 * 25 + 38) << "the bus has moved on";

    h.leftClickScreen(kRouteEditorControl.centre);
    // A copy, so the steps that follow cannot change the value compared against.
    const View before = h.game().view;
    h.step(100);
    EXPECT_EQ(h.game().view.x, before.x) << "the editor holds the view still";
    EXPECT_FALSE(centredOnBus());

    h.leftClickScreen(kRouteEditorControl.centre);
    EXPECT_TRUE(centredOnBus());
    // Clears the global selection but not the bus's own selected field: the view stops following
    // while the panel stays, so the two depend on different state.
    h.g().selected = 0;  // as a purchase in the garage leaves it
    const View after = h.game().view;
    h.step(100);
    EXPECT_EQ(h.game().view.x, after.x);
    EXPECT_EQ(screenImages(art::spr_menu).size(), 1u) << "the panel stays open";
}

}  // namespace
}  // namespace qv::test
