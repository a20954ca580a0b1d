#include "buses/bus_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "art/bus_panel_layout.h"
#include "art/catalog.h"
#include "buses/bus.h"
#include "buses/bus_troubles.h"
#include "buses/bus_upkeep.h"
#include "buses/heading_step.h"
#include "buses/route_marker.h"
#include "roads/traffic_light.h"
#include "world/controls.h"
#include "world/coords.h"
#include "world/game.h"
#include "world/money_text.h"
#include "world/screen_text.h"

namespace qv {

namespace {

using namespace art::bus_panel;

// The console's outline in its image: the low band, the gauges' shoulder, the dome and the close control's
// socket; the map shows between them and takes clicks there.
constexpr std::array<ScreenRect, 4> kConsoleShape{{
    {62, 130, 1016, 224}, {262, 55, 765, 224}, {415, 8, 612, 224}, {900, 75, 1000, 175}}};
// The view centres on the point the bus's image is drawn at.
constexpr int kFaresFont = 2;
constexpr int kSmallPrintFont = 6;
constexpr double kSmallPrintScale = 0.5;  // the model's name and the dial marks are font6 at half its size
constexpr int kFigureFont = 3;
constexpr int kLabelFont = 1;
constexpr Colour kFaceLabel{70, 72, 80};      // on the cream gauge faces
constexpr Colour kConsoleLabel{176, 184, 198}; // on the dark console

constexpr double kCriticalCondition = 20;  // the first lamp blinks below it
constexpr double kServiceCondition = 50;   // the second below this
constexpr double kFuelTick = 25;           // the fuel needle moves in steps of this much fuel
constexpr double kNeedleLimit = 70;        // the small needles' sweep either side of straight up
constexpr double kSpeedSurgeRest = 50;     // a bus in a speed surge swings its needle back toward this

// The panel's dial marks are small whole numbers written as text in the model table.
constexpr double markValue(const char* mark) {
    // The text "20" gives 2, then 2 * 10 + 0 = 20. Reading stops at the first character that is
    // not a digit, and a text with no leading digit gives 0.
    double v = 0;
    for (; *mark >= '0' && *mark <= '9'; ++mark) v = v * 10 + (*mark - '0');
    return v;
}

// The dial marks as numbers, worked out once for each model: every bus moves its needles in every frame.
struct DialMarks {
    double half;
    double full;
};
constexpr auto kDialMarks = [] {
    std::array<DialMarks, kBusModels.size()> marks{};
    for (std::size_t k = 0; k < kBusModels.size(); ++k)
        marks[k] = {markValue(kBusModels[k].halfMark), markValue(kBusModels[k].fullMark)};
    return marks;
}();
// The index is the distance of m from the start of kBusModels, so m must be a row of that table
// itself; a copy of a row would give a meaningless index.
const DialMarks& dialMarks(const BusModel& m) { return kDialMarks[static_cast<std::size_t>(&m - kBusModels.data())]; }

// The angle falls as the bus gets going and climbs back while it stands. Between zero and top
// speed it gains 3 and loses 1 below 50, and loses 1 from there up, so it ends up circling through
// 49, 51 and 50. Driving at top speed it counts down to 0 and jumps to 5. The steps are whole
// numbers because the test for 0 is exact.
void moveSpeedNeedle(Bus& bus, const BusModel& m) {
    const double top = m.topSpeed, speed = bus.pathSpeed(), position = bus.pathPosition();
    const bool standing = position == 0 || position == 1;
    double& a = bus.angle1;
    if (speed == top && standing && a < kSpeedNeedleRest) a += 5;
    if (speed == 0 && a < kSpeedNeedleRest) a += 3;
    if (speed != top && speed != 0) {
        if (a < kSpeedSurgeRest) a += 3;
        if (a > 0) a -= 1;
    }
    if (speed == top && !standing) {
        if (a > 0) a -= 1;
        if (a == 0) a += 5;  // at top speed the needle trembles just off its stop
    }
}

// The whole ticks of fuel in the tank, divided out again only when the level has changed since the last frame.
double fuelTicks(Bus& bus) {
    Bus::FuelReading& r = bus.fuelReading;
    if (bus.gaslevel != r.level) {
        r.ticks = std::floor(bus.gaslevel / kFuelTick);
        r.level = bus.gaslevel;
    }
    return r.ticks;
}

void moveFuelNeedle(Bus& bus) {
    const double fuel = bus.gaslevel;
    double& a = bus.angle2;
    if (fuel <= 0) a = -kNeedleLimit;
    else if (fuel >= kFuelTick && fuel < kFullTank) a = -kNeedleLimit + 7 * fuelTicks(bus);
    else if (fuel == kFullTank && a <= kNeedleLimit) a += 0.5;  // after a refill it sweeps up to full
}

void movePassengerNeedle(Bus& bus, const BusModel& m) {
    double& a = bus.angle3;
    // The order matters, as a full bus passes the half test too and the last assignment wins. With
    // at least one passenger but fewer than the half mark, the needle stays where it was: 5
    // passengers on a bus marked 10 and 20 move nothing.
    if (bus.passengers == 0) a = kNeedleLimit;
    if (bus.passengers >= dialMarks(m).half) a = 0;
    if (bus.passengers >= dialMarks(m).full) a = -kNeedleLimit;
}

double ownFuelStock(const Game& game, const Bus& bus) { return game.g.*fuelKind(bus.model().fuel).stock; }
// The exact comparison works because a bus is sent off with the very constant it is compared to
// here, as sendToGarage does with kGaragePoint.
bool headsFor(const Bus& bus, Point p) { return bus.goal().x == p.x && bus.goal().y == p.y; }

bool goingToGarage(Game&, const Bus& b) { return headsFor(b, kGaragePoint) && b.path == 0; }
bool noFreeStand(Game& game, const Bus& b) { return goingToGarage(game, b) && lowestFreeStand(game.g) == 0; }
bool justRefuelled(Game& game, const Bus& b) {
    return b.pathPosition() == 0 && b.reached == 0 && b.gaslevel == kFullTank && ownFuelStock(game, b) > 0;
}
bool waitingAtLight(Game& game, const Bus& b) {
    const Point step = headingStep(b.moving);
    const double ahead = b.model().blockLookAhead;
    return game.room.overlapping<TrafficLight>(b, step.x * ahead, step.y * ahead) != nullptr;
}

struct StatusMessage {
    art::Spr image;
    bool (*shows)(Game&, const Bus&);
};
// Later messages are drawn over earlier ones.
constexpr std::array<StatusMessage, 8> kStatusMessages{{
    {art::spr_nonextstop, panelNoWayToNextStop},
    {art::spr_no_way_01, panelNoWayToFuel},
    {art::spr_no_way_02, panelNoWayToGarage},
    {art::spr_service_tag_01, goingToGarage},
    {art::spr_noemptystand, noFreeStand},
    {art::spr_nofuel_01, panelNoFuelInStock},
    {art::spr_fueling_01, justRefuelled},
    {art::spr_greensignal, waitingAtLight},
}};

void image(DrawList& out, art::Spr sprite, int frame, Point at, double angle = 0) {
    out.image(Layer::Screen, {.sprite = sprite, .frame = frame, .x = at.x, .y = at.y, .angle = angle});
}

// A warning lamp is dark while its condition is met and blinks with the bus's phase otherwise.
int lampFrame(bool fine, double phase) { return fine ? 0 : static_cast<int>(phase); }

void drawInstruments(Game& game, const Bus& bus, DrawList& out) {
    const BusModel& m = bus.model();
    image(out, routeEditorOpen(game) ? art::spr_menu_02 : art::spr_menu, 0, kPanelAt);
    image(out, art::spr_speedmenu, m.speedFace, kPanelAt);
    image(out, art::spr_mutato_02, 0, kSpeedPivot, bus.angle1);
    image(out, art::spr_mutato_01, 0, kFuelPivot, bus.angle2);
    image(out, art::spr_mutato_01, 0, kPassengerPivot, bus.angle3);
    const double phase = bus.villog == 1 ? 1 : 0;
    image(out, art::spr_lamp_01, lampFrame(bus.service1 >= kCriticalCondition, phase), {kLampX[0], kLampY});
    image(out, art::spr_lamp_02, lampFrame(bus.service1 >= kServiceCondition, phase), {kLampX[1], kLampY});
    image(out, art::spr_lamp_03, lampFrame(bus.gaslevel > 0, phase), {kLampX[2], kLampY});
    image(out, art::spr_smallfuelicon_01, static_cast<int>(m.fuel), kFuelIconAt);
}

void drawFigures(const Bus& bus, DrawList& out) {
    const BusModel& m = bus.model();
    centredScreenText(out, moneyText(bus.faremoney), kFaresAt, kFaresFont, kPanelText);
    centredScreenText(out, bus.modelName, kModelNameAt, kSmallPrintFont, kPanelText, {.scale = kSmallPrintScale});
    centredScreenText(out, m.halfMark, kHalfMarkAt, kSmallPrintFont, kDialMark, {.scale = kSmallPrintScale});
    centredScreenText(out, m.fullMark, kFullMarkAt, kSmallPrintFont, kDialMark, {.scale = kSmallPrintScale});
    centredScreenText(out, panelFigure(bus.passengers), kPassengersAt, kFigureFont, kPanelText);
    centredScreenText(out, panelFigure(bus.consump), kFuelUseAt, kFigureFont,
                      fuelFigureColour(m.fuel, bus.consump));
}

// Short labels, so that no figure has to be guessed; the condition and the fuel left are written as whole
// numbers, rounded down, so that a bus shown at 20 is not yet badly worn.
void drawLabels(const Bus& bus, DrawList& out) {
    centredScreenText(out, "passengers", kPassengersLabelAt, kLabelFont, kFaceLabel);
    centredScreenText(out, "fuel left " + wholeFigure(bus.gaslevel), kFuelLeftAt, kLabelFont, kFaceLabel);
    centredScreenText(out, "fuel use", kFuelUseLabelAt, kLabelFont, kFaceLabel);
    centredScreenText(out, "condition " + wholeFigure(bus.service1), kConditionAt, kLabelFont,
                      bus.service1 < kCriticalCondition ? kPanelAlarm : kConsoleLabel);
    centredScreenText(out, "fares earned", kFaresLabelAt, kLabelFont, kConsoleLabel);
}

void drawStatus(Game& game, const Bus& bus, DrawList& out) {
    const int phase = bus.villog == 1 ? 1 : 0;
    // There is no stop at the first match. A bus bound for the garage with no free stand matches
    // two rows, and the later row covers the earlier at the same spot.
    for (const StatusMessage& s : kStatusMessages)
        if (s.shows(game, bus)) image(out, s.image, phase, kStatusAt);
}

}  // namespace

void moveNeedles(Bus& bus) {
    const BusModel& m = bus.model();
    moveSpeedNeedle(bus, m);
    moveFuelNeedle(bus);
    movePassengerNeedle(bus, m);
}

Colour fuelFigureColour(FuelKind kind, double figure) {
    for (const FuelFigureThresholds& t : kFuelFigureThresholds) {
        if (t.kind != kind) continue;
        // The alarm is tested first because a figure that reaches it has passed the warning too.
        // Both limits are inclusive: for diesel 4.5 is orange and 5 is red. A kind without a row
        // falls through to the plain text colour.
        if (figure >= t.alarm) return kPanelAlarm;
        if (figure >= t.warning) return kPanelWarning;
    }
    return kPanelText;
}

std::string wholeFigure(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::max(0.0, std::floor(value)));
    return buffer;
}

std::string panelFigure(double value) {
    char buffer[64];
    // 3 is written as "3" and 2.5 as "2.50".
    std::snprintf(buffer, sizeof buffer, value == std::floor(value) ? "%.0f" : "%.2f", value);
    return buffer;
}

void drawBusPanel(Game& game, Bus& bus, DrawList& out) {
    moveNeedles(bus);
    const BusModel* m = busModel(bus.type);
    bus.modelName = m ? m->name : "BUS";
    if (bus.selected != 1 || bus.parking == 2) return;
    for (const ScreenRect& part : kConsoleShape) game.gestures.cover(game, imagePart(game.sprites(), art::spr_menu, kPanelAt, part));
    if (!out.recording()) return;
    const std::size_t panel = out.mark();
    drawInstruments(game, bus, out);
    drawFigures(bus, out);
    drawLabels(bus, out);
    drawStatus(game, bus, out);
    dimAtNight(game.g, out, panel, art::spr_menu_night_01, kPanelAt);
    image(out, art::spr_close, game.g.daytime == 1 ? 1 : 0, kClose);
}

void centreViewOnBusAt(View& v, Point road) {
    const Point p = gridToWorld(road, kOnRoadImageLift);
    v.x = p.x - v.w / 2;
    v.y = p.y - v.h / 2;
}

void followWithView(Game& game, const Bus& bus) {
    if (bus.selected != 1 || game.g.selected != 1 || routeEditorOpen(game)) return;
    centreViewOnBusAt(game.view, bus.position());
}

}  // namespace qv
