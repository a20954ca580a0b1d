// The top bar across the top edge of the screen: a console in the bus panel's colours that hangs from the
// edge, with a dark window for each figure the game writes on it and a pictogram before each (money, days,
// buses, stations and the badges of the five fuel kinds); its night shade; the lock of a fuel kind not yet
// bought. The bar and its shade are painted in screen units, so the windows sit exactly under the figures.
#include <array>
#include <cmath>

#include "art/painters.h"
#include "art/panel_style.h"
#include "art/style.h"

namespace qv::art {
namespace {

// The figures' points (the top of their text, centred on x); the text's digits stand about 11 below it.
constexpr double kFigureTop = 23;
constexpr double kFigureMiddle = 33.5;
constexpr double kWindowTop = 21;
constexpr double kWindowHeight = 25;

struct FigureWindow {
    double centre;     // the figure's x
    double halfWidth;  // of its window
    double iconX;      // the pictogram's centre, left of the window
};
constexpr FigureWindow kMoney{200, 68, 110};
constexpr FigureWindow kDays{360, 28, 314};
constexpr FigureWindow kBuses{450, 30, 403};
constexpr FigureWindow kStations{545, 30, 498};
constexpr std::array<double, 5> kFuelFigures{646, 712, 780, 848, 913};
constexpr double kFuelHalfWidth = 18;
constexpr double kBadgeLeftOfFigure = 31;
constexpr double kBadgeScale = 0.8;  // of the bus panel's 30-unit fuel badge

// The console: from the screen's top edge down to kBarBottom, with round lower corners.
constexpr double kBarLeft = 58;
constexpr double kBarRight = 966;
constexpr double kBarBottom = 64;
constexpr double kCorner = 22;
// The fuel stocks sit on a plate of their own: a press there opens the fuel station's panel.
constexpr double kFuelPlateLeft = 596;
constexpr double kFuelPlateRight = 944;

const Rgb kWhite = hex(0xffffff);

// The console's outline; its top lies above the screen, so only the lower corners show round.
void barShape(cairo_t* cr) { roundedRect(cr, kBarLeft, -40, kBarRight - kBarLeft, kBarBottom + 40, kCorner); }

void windowShape(cairo_t* cr, double centre, double halfWidth) {
    roundedRect(cr, centre - halfWidth, kWindowTop, 2 * halfWidth, kWindowHeight, 6);
}

void console(cairo_t* cr) {
    softShadow(cr, barShape, 1.5);  // over the map below the bar
    outlinedFace(cr, barShape, 0, panel::consoleTop, kBarBottom, panel::consoleBottom);
    // The fuel plate, a shade lighter, framed by the company's amber trim along the bar's foot.
    roundedRect(cr, kFuelPlateLeft, 8, kFuelPlateRight - kFuelPlateLeft, 50, 12);
    verticalGradient(cr, 8, scaled(panel::consoleTop, 1.18), 58, scaled(panel::consoleBottom, 1.3));
    cairo_fill_preserve(cr);
    stroke(cr, palette::ink, 1.4);
    roundedRect(cr, kFuelPlateLeft + 1.5, 9.5, kFuelPlateRight - kFuelPlateLeft - 3, 47, 11);
    stroke(cr, kWhite, 1.0, 0.12);
    cairo_move_to(cr, kBarLeft + kCorner, kBarBottom - 5);
    cairo_line_to(cr, kBarRight - kCorner, kBarBottom - 5);
    stroke(cr, palette::uiAmber, 2.0, 0.75);
    for (const double x : {kBarLeft + 14, kBarRight - 14}) {
        circlePath(cr, {x, 14}, 3.2);
        fillOutlined(cr, hex(0x5b6372), 1.0);
        cairo_move_to(cr, x - 2, 16);
        cairo_line_to(cr, x + 2, 12);
        stroke(cr, palette::ink, 1.0);
    }
}

// Pictograms, each drawn around (0, 0) in a box about 24 units wide.
void coinIcon(cairo_t* cr) {
    for (const double dy : {5.0, 0.0}) {  // a coin on a second one
        circlePath(cr, {dy * 0.5, dy}, 10.5);
        cairo_pattern_t* face = cairo_pattern_create_radial(-3, dy - 4, 1, 0, dy, 11);
        const Rgb bright = scaled(palette::gold, 1.25), deep = scaled(palette::gold, 0.7);
        cairo_pattern_add_color_stop_rgb(face, 0, bright.r, bright.g, bright.b);
        cairo_pattern_add_color_stop_rgb(face, 1, deep.r, deep.g, deep.b);
        cairo_set_source(cr, face);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(face);
        stroke(cr, outlineFor(palette::gold), 1.4);
    }
    circlePath(cr, {0, 0}, 7.5);
    stroke(cr, scaled(palette::gold, 0.62), 1.0);
    setColour(cr, scaled(palette::gold, 0.5));
    centredText(cr, "$", 0, 0.5, 13, 12, true);
}

void calendarIcon(cairo_t* cr) {
    roundedRect(cr, -10, -9, 20, 20, 3);
    fillOutlined(cr, palette::cream, 1.4);
    cairo_rectangle(cr, -10, -9, 20, 6);
    setColour(cr, hex(0xdf3a2e));
    cairo_fill(cr);
    for (const double x : {-5.0, 5.0}) {  // the rings
        cairo_move_to(cr, x, -12);
        cairo_line_to(cr, x, -6);
        stroke(cr, palette::ink, 2.2);
    }
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) cairo_rectangle(cr, -7 + col * 5.5, 0 + row * 5, 3.2, 3);
    setColour(cr, palette::ink, 0.75);
    cairo_fill(cr);
}

void busIcon(cairo_t* cr) {
    roundedRect(cr, -12, -8, 24, 15, 3.5);
    fillOutlined(cr, hex(0xf2f4f7), 1.4);
    for (int k = 0; k < 3; ++k) cairo_rectangle(cr, -9 + k * 6.5, -5.5, 5, 5);
    setColour(cr, hex(0x7fb2dc));
    cairo_fill(cr);
    cairo_rectangle(cr, -12, 1.5, 24, 2.2);
    setColour(cr, palette::uiBlue);
    cairo_fill(cr);
    for (const double x : {-6.5, 6.5}) {
        circlePath(cr, {x, 7.5}, 3);
        fillOutlined(cr, hex(0x1d2533), 1.0);
    }
}

// A stop sign on its pole, as the station tool's button shows it.
void stopIcon(cairo_t* cr) {
    cairo_move_to(cr, 0, 13);
    cairo_line_to(cr, 0, -2);
    stroke(cr, hex(0xc9ced8), 2.4);
    circlePath(cr, {0, -5}, 8);
    fillOutlined(cr, hex(0xf6c643), 1.4);
    cairo_rectangle(cr, -4.5, -8.5, 9, 7);
    setColour(cr, hex(0x2d7a3a));
    cairo_fill(cr);
}

void icon(cairo_t* cr, double x, void (*draw)(cairo_t*)) {
    cairo_save(cr);
    cairo_translate(cr, x, kFigureMiddle);
    draw(cr);
    cairo_restore(cr);
}

// Every window of a figure, by the centre and half width the bar and its shade share.
template <class F>
void eachWindow(F&& f) {
    for (const FigureWindow& w : {kMoney, kDays, kBuses, kStations}) f(w.centre, w.halfWidth);
    for (const double x : kFuelFigures) f(x, kFuelHalfWidth);
}

}  // namespace

void paintTopBar(cairo_t* cr) {
    console(cr);
    eachWindow([cr](double centre, double halfWidth) {
        recessedWindow(cr, centre - halfWidth, kWindowTop, 2 * halfWidth, kWindowHeight);
    });
    icon(cr, kMoney.iconX, coinIcon);
    icon(cr, kDays.iconX, calendarIcon);
    icon(cr, kBuses.iconX, busIcon);
    icon(cr, kStations.iconX, stopIcon);
    for (std::size_t k = 0; k < kFuelFigures.size(); ++k)
        fuelBadgeAt(cr, static_cast<int>(k), {kFuelFigures[k] - kBadgeLeftOfFigure, kFigureMiddle}, kBadgeScale);
}

// The night shade: the console black, its windows only lightly, so the figures read as backlit under the
// shade's opacity. The shade is drawn 5 right of and 2 below the bar's point with its origin moved to match.
void paintTopBarNightShade(cairo_t* cr) {
    blackShade(cr, barShape);
    beginBacklitGlass(cr);
    eachWindow([cr](double centre, double halfWidth) { windowShape(cr, centre, halfWidth); });
    cairo_fill(cr);
}

// A padlock, drawn at the top of the figure it stands for.
void paintFuelLock(cairo_t* cr) {
    constexpr double cx = 12;
    // The image's top lies 3 above the figure's point, so the lock fills its window from the window's top.
    constexpr double top = kWindowTop - (kFigureTop - 3);
    cairo_arc(cr, cx, top + 9, 5.5, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 5.5, top + 12);
    cairo_move_to(cr, cx - 5.5, top + 12);
    cairo_line_to(cr, cx - 5.5, top + 9);
    stroke(cr, hex(0xc9ced8), 2.6);
    roundedRect(cr, cx - 8.5, top + 11, 17, 12, 2.5);
    verticalGradient(cr, top + 11, palette::uiAmber, top + 23, scaled(palette::uiAmber, 0.6));
    cairo_fill_preserve(cr);
    stroke(cr, outlineFor(palette::uiAmber), 1.2);
    circlePath(cr, {cx, top + 16}, 2);
    setColour(cr, palette::ink);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 0.9, top + 16, 1.8, 4);
    cairo_fill(cr);
}

}  // namespace qv::art
