// The selected bus's instrument panel across the bottom of the screen: the console with its five controls, the
// speedometer faces, the needles, the warning lamps, the fuel-kind badges, the status labels, the night shade
// and the close control. The console is painted in screen units, so its controls sit exactly on the circles
// the pointer hits; the gauges and plates leave the places free where the bus writes its figures.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "art/bus_panel_layout.h"
#include "art/painters.h"
#include "art/panel_style.h"
#include "art/style.h"

namespace qv::art {
namespace {

using namespace bus_panel;

constexpr Vec vec(Point p) { return {p.x, p.y}; }
constexpr Vec kSpeedCentre = vec(kSpeedPivot);
constexpr Vec kCloseCentre = vec(kClose);

void window(cairo_t* cr, const Plate& w) { recessedWindow(cr, w.left, w.top, w.width, w.height); }
void plateShape(cairo_t* cr, const Plate& w) { roundedRect(cr, w.left, w.top, w.width, w.height, 6); }

const Rgb kDialFace = hex(0xf1ead8);
const Rgb kDialInk = hex(0x2a2d36);
const Rgb kBezel = hex(0x5b6372);
const Rgb kWhite = hex(0xffffff);
const Rgb kAlarm = hex(0xdf3a2e);
const Rgb kGo = hex(0x2f9e52);

// A point at radius r from c, turned `turn` degrees clockwise from straight up.
Vec onDial(Vec c, double r, double turn) {
    const double a = turn * M_PI / 180;
    return {c.x + r * std::sin(a), c.y - r * std::cos(a)};
}

void radialCap(cairo_t* cr, Vec c, double r, Rgb base) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x - r * 0.35, c.y - r * 0.45, r * 0.1, c.x, c.y, r);
    const Rgb bright = scaled(base, 1.35), deep = scaled(base, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0, bright.r, bright.g, bright.b);
    cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// The outline of the console: a band along the bottom, the raised middle that carries the three gauges, and
// the socket of the close control on the right.
void consoleShape(cairo_t* cr) {
    roundedRect(cr, 64, 676, 950, 110, 24);
    roundedRect(cr, 262, 602, 502, 184, 34);
    circlePath(cr, kSpeedCentre, 110);
    circlePath(cr, kCloseCentre, 52);
    roundedRect(cr, 898, 640, 116, 146, 26);
}

// Only the outer edge is outlined: the outline is stroked wide under the fill of every part.
void console(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    softShadow(cr, consoleShape, -1.5);  // over the map above the panel
    outlinedFace(cr, consoleShape, 560, panel::consoleTop, 768, panel::consoleBottom);
    // A lit edge along the top of the band and the middle.
    cairo_move_to(cr, 90, 678.5);
    cairo_line_to(cr, 262, 678.5);
    cairo_move_to(cr, 764, 678.5);
    cairo_line_to(cr, 900, 678.5);
    stroke(cr, kWhite, 1.5, 0.22);
    cairo_arc(cr, kSpeedCentre.x, kSpeedCentre.y, 108.5, -M_PI * 0.84, -M_PI * 0.16);
    stroke(cr, kWhite, 1.5, 0.22);
    // The company's amber trim along the band.
    cairo_move_to(cr, 84, 764);
    cairo_line_to(cr, 994, 764);
    stroke(cr, palette::uiAmber, 2.0, 0.75);
    for (const Vec screw : {Vec{82, 694}, Vec{1000, 694}, Vec{282, 620}, Vec{744, 620}}) {
        circlePath(cr, screw, 3.2);
        fillOutlined(cr, kBezel, 1.0);
        cairo_move_to(cr, screw.x - 2, screw.y + 2);
        cairo_line_to(cr, screw.x + 2, screw.y - 2);
        stroke(cr, palette::ink, 1.0);
    }
}

void bezel(cairo_t* cr, Vec c, double r) {
    circlePath(cr, c, r + 6);
    verticalGradient(cr, c.y - r, scaled(kBezel, 1.4), c.y + r, scaled(kBezel, 0.55));
    cairo_fill_preserve(cr);
    stroke(cr, palette::ink, 1.5);
    circlePath(cr, c, r);
    setColour(cr, kDialFace);
    cairo_fill_preserve(cr);
    stroke(cr, palette::ink, 1.2);
}

// Ticks on an arc from `from` to `to` (degrees clockwise from up), every `step`, long at every `majorEvery`.
void ticks(cairo_t* cr, Vec c, double r, double from, double to, int count, int majorEvery) {
    for (int k = 0; k <= count; ++k) {
        const double turn = from + (to - from) * k / count;
        const bool major = k % majorEvery == 0;
        const Vec outer = onDial(c, r, turn);
        const Vec inner = onDial(c, r - (major ? 10 : 6), turn);
        cairo_move_to(cr, outer.x, outer.y);
        cairo_line_to(cr, inner.x, inner.y);
        stroke(cr, kDialInk, major ? 2.4 : 1.3);
    }
}

void arcBand(cairo_t* cr, Vec c, double r, double from, double to, Rgb colour, double width) {
    cairo_arc(cr, c.x, c.y, r, (from - 90) * M_PI / 180, (to - 90) * M_PI / 180);
    stroke(cr, colour, width);
}

void dialText(cairo_t* cr, const char* text, Vec at, double size) {
    setColour(cr, kDialInk);
    centredText(cr, text, at.x, at.y, size, 40, true);
}

void personGlyph(cairo_t* cr, Vec c, Rgb colour) {
    circlePath(cr, {c.x, c.y - 5.5}, 3.4);
    setColour(cr, colour);
    cairo_fill(cr);
    cairo_move_to(cr, c.x - 5.5, c.y + 7);
    cairo_curve_to(cr, c.x - 5.5, c.y - 2.5, c.x + 5.5, c.y - 2.5, c.x + 5.5, c.y + 7);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void pumpGlyph(cairo_t* cr, Vec c, Rgb colour, double s = 1) {
    setColour(cr, colour);
    roundedRect(cr, c.x - 6 * s, c.y - 7 * s, 8 * s, 14 * s, 1.5 * s);
    cairo_fill(cr);
    cairo_rectangle(cr, c.x - 4.5 * s, c.y - 5 * s, 5 * s, 4 * s);
    setColour(cr, panel::glass);
    cairo_fill(cr);
    cairo_move_to(cr, c.x + 2 * s, c.y - 4 * s);
    cairo_line_to(cr, c.x + 5.5 * s, c.y - 1 * s);
    cairo_line_to(cr, c.x + 5.5 * s, c.y + 4.5 * s);
    cairo_line_to(cr, c.x + 4 * s, c.y + 5.5 * s);
    stroke(cr, colour, 1.6 * s);
}

// The passenger gauge: empty on the left, full on the right; the bus writes the model's half and full marks.
void passengerGauge(cairo_t* cr) {
    const Vec c = vec(kPassengerPivot);
    bezel(cr, c, kSmallGaugeRadius);
    arcBand(cr, c, 50, 42, 70, kGo, 4);
    ticks(cr, c, 54, -70, 70, 8, 4);
    dialText(cr, "0", {c.x - 37, c.y - 14}, 13);
    window(cr, kPassengerWindow);
    personGlyph(cr, {c.x - 20, c.y + 35}, hex(0xe5ddd5));
}

// The fuel gauge: full on the left, empty on the right with its red reserve; the bus writes the fuel left at
// the top of its face and labels the fuel-use window.
void fuelGauge(cairo_t* cr) {
    const Vec c = vec(kFuelPivot);
    bezel(cr, c, kSmallGaugeRadius);
    arcBand(cr, c, 50, 54, 70, kAlarm, 4);
    ticks(cr, c, 54, -70, 70, 8, 4);
    dialText(cr, "F", {c.x - 38, c.y - 14}, 14);
    dialText(cr, "E", {c.x + 38, c.y - 14}, 14);
    window(cr, kFuelUseWindow);
}

// The fares plate is tall enough for its label under the figure.
void plates(cairo_t* cr) {
    window(cr, kFaresPlate);
    window(cr, kModelPlate);  // the model's name, under the status labels
    window(cr, kLampPlate);
}

// The bezel around the speedometer face, which the bus lays over it.
void speedBezel(cairo_t* cr) {
    circlePath(cr, kSpeedCentre, 98);
    verticalGradient(cr, kSpeedCentre.y - 98, scaled(kBezel, 1.5), kSpeedCentre.y + 60, scaled(kBezel, 0.5));
    cairo_fill_preserve(cr);
    stroke(cr, palette::ink, 1.5);
}

// Pictograms of the controls, drawn around (0, 0) in a box about 40 units wide, in white.
void routeGlyph(cairo_t* cr) {
    cairo_move_to(cr, -15, 14);
    cairo_curve_to(cr, -2, 14, -16, -2, 0, -2);
    cairo_curve_to(cr, 12, -2, 4, 8, 14, 8);
    const double dashes[] = {4.0, 3.5};
    cairo_set_dash(cr, dashes, 2, 0);
    stroke(cr, kWhite, 2.6);
    cairo_set_dash(cr, nullptr, 0, 0);
    circlePath(cr, {-15, 14}, 3.4);
    setColour(cr, kWhite);
    cairo_fill(cr);
    // The pin of the next stop.
    cairo_move_to(cr, 12, 4);
    cairo_curve_to(cr, 5, -5, 4, -9, 4, -12);
    cairo_arc(cr, 12, -12, 8, M_PI, 2 * M_PI);
    cairo_curve_to(cr, 20, -9, 19, -5, 12, 4);
    cairo_close_path(cr);
    setColour(cr, kWhite);
    cairo_fill(cr);
    circlePath(cr, {12, -12}, 3);
    setColour(cr, palette::uiBlue);
    cairo_fill(cr);
}

void garageGlyph(cairo_t* cr) {
    polygon(cr, {{-17, -2}, {0, -16}, {17, -2}, {17, 16}, {-17, 16}});
    setColour(cr, kWhite);
    cairo_fill(cr);
    cairo_rectangle(cr, -10, 2, 20, 14);
    setColour(cr, palette::uiBlue);
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, -10, 5.5 + 4 * k);
        cairo_line_to(cr, 10, 5.5 + 4 * k);
    }
    stroke(cr, kWhite, 1.4);
}

void wrenchGlyph(cairo_t* cr, Vec at) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, -M_PI / 4);
    roundedRect(cr, -3, -2, 6, 22, 3);
    setColour(cr, kWhite);
    cairo_fill(cr);
    circlePath(cr, {0, -7}, 8);
    cairo_rectangle(cr, -3, -16, 6, 8);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_restore(cr);
}

void serviceParkGlyph(cairo_t* cr) {
    wrenchGlyph(cr, {-7, 0});
    roundedRect(cr, 4, -4, 16, 18, 3);
    setColour(cr, kWhite);
    cairo_fill(cr);
    setColour(cr, palette::uiBlue);
    centredText(cr, "P", 12, 5, 15, 14, true);
}

void serviceOnGlyph(cairo_t* cr) {
    wrenchGlyph(cr, {-7, 0});
    polygon(cr, {{4, -2}, {12, -2}, {12, -8}, {22, 3}, {12, 14}, {12, 8}, {4, 8}});
    setColour(cr, kWhite);
    cairo_fill(cr);
}

// A control set into the console: a dark socket, a domed cap in the company's blue, amber while it is on.
void control(cairo_t* cr, Vec c, void (*glyph)(cairo_t*), bool on) {
    if (on) {
        cairo_pattern_t* halo = cairo_pattern_create_radial(c.x, c.y, kControlRadius - 8, c.x, c.y, kControlRadius + 6);
        cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.85, 0.4, 0.85);
        cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.85, 0.4, 0);
        cairo_set_source(cr, halo);
        circlePath(cr, c, kControlRadius + 6);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
    }
    circlePath(cr, c, kControlRadius);
    setColour(cr, hex(0x0b0e14));
    cairo_fill(cr);
    const double cap = kControlRadius - 5;
    circlePath(cr, c, cap);
    radialCap(cr, c, cap, on ? palette::uiAmber : palette::uiBlue);
    cairo_fill_preserve(cr);
    stroke(cr, on ? hex(0xfff4c2) : hex(0xd9e3f0), on ? 3.0 : 2.2);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    glyph(cr);
    cairo_restore(cr);
}

}  // namespace

void paintBusPanel(cairo_t* cr, bool routeEditorOpen) {
    cairo_translate(cr, 0, -kPanelTop);
    console(cr);
    speedBezel(cr);
    passengerGauge(cr);
    fuelGauge(cr);
    plates(cr);
    control(cr, vec(kRouteEditor), routeGlyph, routeEditorOpen);
    control(cr, vec(kReturn), garageGlyph, false);
    control(cr, vec(kServicePark), serviceParkGlyph, false);
    control(cr, vec(kServiceContinue), serviceOnGlyph, false);
    circlePath(cr, kCloseCentre, 44);  // the close control's socket
    setColour(cr, hex(0x0b0e14));
    cairo_fill(cr);
}

namespace {

// Speedometer faces by frame: the top speed in km/h (the model's top speed in pixels per step, times 100) and
// the step between the numbers written on the scale.
struct SpeedScale {
    int top;
    int step;
};
constexpr std::array<SpeedScale, 4> kSpeedScales{{{80, 20}, {90, 30}, {120, 30}, {100, 20}}};

// The speed needle stands 128 degrees counter-clockwise of its painted direction at rest and on it at top
// speed; the face spreads that sweep evenly about straight up.
constexpr double kSpeedSweep = 128;
constexpr Vec kFacePivot{100, 105};  // the pivot in the face image (it is drawn at (512, 660))

double speedTurn(double fraction) { return kSpeedSweep * (fraction - 0.5); }

}  // namespace

// The night shade: the console black, its lit glass (gauges, windows, lamps) only lightly, so the instruments
// read as backlit when the shade is laid over them at half opacity.
void paintBusPanelNightShade(cairo_t* cr) {
    cairo_translate(cr, 0, -kPanelTop);
    blackShade(cr, consoleShape);
    beginBacklitGlass(cr);
    circlePath(cr, kSpeedCentre, 92);
    circlePath(cr, vec(kPassengerPivot), kSmallGaugeRadius);
    circlePath(cr, vec(kFuelPivot), kSmallGaugeRadius);
    for (const Plate& p : {kFaresPlate, kModelPlate, kLampPlate}) plateShape(cr, p);
    cairo_fill(cr);
}

void paintSpeedFace(cairo_t* cr, int frame) {
    const SpeedScale scale = kSpeedScales[static_cast<std::size_t>(frame)];
    const Vec c = kFacePivot;
    // A round face cut flat at the bottom, above the name plate.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 200, c.y + 57);
    cairo_clip(cr);
    circlePath(cr, c, 92);
    setColour(cr, kDialFace);
    cairo_fill_preserve(cr);
    stroke(cr, palette::ink, 1.4);
    cairo_restore(cr);
    cairo_move_to(cr, c.x - std::sqrt(92.0 * 92 - 57.0 * 57), c.y + 57);
    cairo_line_to(cr, c.x + std::sqrt(92.0 * 92 - 57.0 * 57), c.y + 57);
    stroke(cr, palette::ink, 1.4);
    arcBand(cr, c, 78, speedTurn(0.85), speedTurn(1), hex(0xe8a33a), 5);
    const int numbers = scale.top / scale.step;
    ticks(cr, c, 84, speedTurn(0), speedTurn(1), numbers * 4, 4);
    for (int k = 0; k <= numbers; ++k) {
        const std::string label = std::to_string(k * scale.step);
        const Vec at = onDial(c, 58, speedTurn(static_cast<double>(k) / numbers));
        setColour(cr, kDialInk);
        centredText(cr, label.c_str(), at.x, at.y, 15, 30, true);
    }
    setColour(cr, hex(0x6b6e76));
    centredText(cr, "km/h", c.x, c.y + 32, 12, 60, false);
}

// The needles, pivoting on their image's centre: the small one points straight up, the speed needle along the
// speedometer's top speed.
void paintNeedle(cairo_t* cr, bool speed) {
    const double half = speed ? 90 : 60;
    const double length = speed ? 80 : 46;
    const double width = speed ? 4.2 : 3.4;
    cairo_translate(cr, half, half);
    if (speed) cairo_rotate(cr, speedTurn(1) * M_PI / 180);
    cairo_save(cr);
    cairo_translate(cr, 1.2, 1.6);
    polygon(cr, {{-width, 0}, {-0.8, -length}, {0.8, -length}, {width, 0}, {width * 0.8, length * 0.2},
                 {-width * 0.8, length * 0.2}});
    setColour(cr, hex(0x000000), 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
    polygon(cr, {{-width, 0}, {-0.8, -length}, {0.8, -length}, {width, 0}, {width * 0.8, length * 0.2},
                 {-width * 0.8, length * 0.2}});
    fillOutlined(cr, hex(0xe8402a), 1.0);
    const double hub = speed ? 10 : 7;
    circlePath(cr, {0, 0}, hub);
    radialCap(cr, {0, 0}, hub, hex(0x4a505c));
    cairo_fill_preserve(cr);
    stroke(cr, palette::ink, 1.0);
    circlePath(cr, {0, 0}, hub * 0.35);
    setColour(cr, hex(0xc9ced8));
    cairo_fill(cr);
}

// Warning lamps: 1 the condition is critical, 2 a service is due, 3 the tank is empty. Frame 1 is lit.
void paintWarningLamp(cairo_t* cr, int lamp, int frame) {
    const bool on = frame == 1;
    const Rgb colour = lamp == 2 ? palette::uiAmber : kAlarm;
    constexpr Vec c{18, 18};
    if (on) lampGlow(cr, c.x, c.y, 18, 0.55);
    circlePath(cr, c, 13);
    setColour(cr, hex(0x06080c));
    cairo_fill(cr);
    circlePath(cr, c, 11);
    radialCap(cr, c, 11, on ? colour : mix(colour, hex(0x1a1d24), 0.78));
    cairo_fill_preserve(cr);
    stroke(cr, on ? scaled(colour, 1.5) : hex(0x3a3f4a), 1.2);
    const Rgb glyph = on ? kWhite : hex(0x5c616c);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    if (lamp == 1) {  // the engine's alarm triangle
        polygon(cr, {{0, -7.5}, {7.5, 6}, {-7.5, 6}});
        stroke(cr, glyph, 1.8);
        cairo_move_to(cr, 0, -2.5);
        cairo_line_to(cr, 0, 1.5);
        stroke(cr, glyph, 1.8);
        circlePath(cr, {0, 4}, 0.9);
        setColour(cr, glyph);
        cairo_fill(cr);
    } else if (lamp == 2) {
        cairo_scale(cr, 0.6, 0.6);
        cairo_save(cr);
        cairo_rotate(cr, -M_PI / 4);
        roundedRect(cr, -3, -2, 6, 20, 3);
        setColour(cr, glyph);
        cairo_fill(cr);
        circlePath(cr, {0, -6}, 7.5);
        cairo_rectangle(cr, -3, -15, 6, 8);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        pumpGlyph(cr, {-1, 0}, glyph, 0.8);
    }
    cairo_restore(cr);
    if (on) {
        circlePath(cr, {c.x - 3.5, c.y - 4}, 3);
        setColour(cr, kWhite, 0.5);
        cairo_fill(cr);
    }
}

// Badges of the five fuel kinds: gasoline, diesel, biofuel, eco (electric), hydrogen.
void paintFuelBadge(cairo_t* cr, int frame) {
    constexpr std::array<std::uint32_t, 5> kBadge{0xd8412f, 0x30343c, 0x3f9a3a, 0x2f7fd0, 0x23a5a8};
    constexpr Vec c{15, 15};
    circlePath(cr, c, 13.5);
    radialCap(cr, c, 13.5, hex(kBadge[static_cast<std::size_t>(frame)]));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0xe5ddd5), 1.6);
    setColour(cr, kWhite);
    switch (frame) {
        case 0: return pumpGlyph(cr, {c.x - 0.5, c.y}, kWhite, 0.85);
        case 1:
            setColour(cr, palette::gold);
            return centredText(cr, "D", c.x, c.y, 16, 18, true);
        case 2:  // a leaf
            cairo_move_to(cr, c.x - 7, c.y + 7);
            cairo_curve_to(cr, c.x - 8, c.y - 4, c.x + 2, c.y - 8, c.x + 8, c.y - 8);
            cairo_curve_to(cr, c.x + 8, c.y + 1, c.x + 2, c.y + 8, c.x - 7, c.y + 7);
            cairo_fill(cr);
            cairo_move_to(cr, c.x - 7, c.y + 7);
            cairo_line_to(cr, c.x + 3, c.y - 3);
            return stroke(cr, hex(0x3f9a3a), 1.4);
        case 3:  // a lightning bolt
            polygon(cr, {{c.x + 2, c.y - 10}, {c.x - 6, c.y + 1.5}, {c.x - 0.5, c.y + 1.5}, {c.x - 2, c.y + 10},
                         {c.x + 6, c.y - 1.5}, {c.x + 0.5, c.y - 1.5}});
            return cairo_fill(cr);
        default: centredText(cr, "H2", c.x, c.y, 12, 20, true); return;
    }
}

// The status labels under the speedometer. They blink between a solid plate (frame 0) and the same words in
// the plate's colour on dark glass (frame 1), both readable.
void paintStatusLabel(cairo_t* cr, BusStatus status, int frame) {
    struct Label {
        const char* text;
        std::uint32_t plate;
        std::uint32_t words;
    };
    constexpr std::array<Label, 8> kLabels{{
        {"NO WAY TO NEXT STOP", 0xdf3a2e, 0xffffff},
        {"NO WAY TO FUEL", 0xdf3a2e, 0xffffff},
        {"NO WAY TO GARAGE", 0xdf3a2e, 0xffffff},
        {"GOING TO GARAGE", 0x2f6fb5, 0xffffff},
        {"NO FREE GARAGE STAND", 0xf6a623, 0x232634},
        {"NO FUEL IN STOCK", 0xdf3a2e, 0xffffff},
        {"TANK REFILLED", 0x2f9e52, 0xffffff},
        {"WAITING FOR GREEN", 0x2f9e52, 0xffffff},
    }};
    const Label& label = kLabels[static_cast<std::size_t>(status)];
    const Rgb plate = hex(label.plate);
    roundedRect(cr, 1.5, 1.5, 193, 23, 7);
    if (frame == 0) {
        verticalGradient(cr, 1, scaled(plate, 1.2), 25, scaled(plate, 0.8));
        cairo_fill_preserve(cr);
        stroke(cr, outlineFor(plate), 1.5);
    } else {
        setColour(cr, panel::glass);
        cairo_fill_preserve(cr);
        stroke(cr, plate, 2.0);
    }
    double textX = 98;
    if (status == BusStatus::WaitingForGreen) {  // a small traffic light before the words
        roundedRect(cr, 9, 4, 10, 18, 3);
        setColour(cr, hex(0x1d2028));
        cairo_fill(cr);
        circlePath(cr, {14, 9}, 3);
        setColour(cr, frame == 0 ? hex(0x5a1410) : kAlarm);
        cairo_fill(cr);
        circlePath(cr, {14, 17}, 3);
        setColour(cr, frame == 0 ? hex(0x7dff9a) : hex(0x163a20));
        cairo_fill(cr);
        textX = 106;
    }
    setColour(cr, frame == 0 ? hex(label.words) : scaled(plate, 1.25));
    centredText(cr, label.text, textX, 13, 13.5, status == BusStatus::WaitingForGreen ? 164 : 180, true);
}

// The close control, frame 0 by day and 1 by night.
void paintCloseControl(cairo_t* cr, int frame) {
    const bool night = frame == 1;
    constexpr Vec c{42, 42};
    circlePath(cr, {c.x + 1.5, c.y + 2.5}, 37);
    setColour(cr, hex(0x000000), 0.35);
    cairo_fill(cr);
    circlePath(cr, c, 37);
    radialCap(cr, c, 37, lit(kAlarm, night));
    cairo_fill_preserve(cr);
    stroke(cr, lit(hex(0xf6e2dc), night), 3.0);
    cairo_move_to(cr, c.x - 13, c.y - 13);
    cairo_line_to(cr, c.x + 13, c.y + 13);
    cairo_move_to(cr, c.x + 13, c.y - 13);
    cairo_line_to(cr, c.x - 13, c.y + 13);
    stroke(cr, night ? hex(0xc8c0bc) : kWhite, 7.0);
}

}  // namespace qv::art
