// The images of the station tool and of every station's sign: the sign board with the station's number (the
// town's name plate is laid over its middle), the mark over a cell that blocks a new station, the station limit
// notice, and the level-1 building as a station object of its own shows it.
#include <cmath>
#include <string>

#include "art/painters.h"
#include "art/panel_style.h"
#include "art/style.h"

namespace qv::art {
namespace {

const Rgb kBoard = hex(0x2f6fb5);  // the company's blue, as on its station roofs
const Rgb kTrim = hex(0xf6c643);   // and its yellow
const Rgb kPole = hex(0x474c57);
const Rgb kRefusal = hex(0xe0362c);

// The sign is drawn around its origin, the point 75 above the cell's centre where the name plate's middle lies.
constexpr double kSignX = 68;
constexpr double kSignY = 44;
constexpr int kSignNumbers = 30;  // frames 0..29 by day, the same numbers lit by night from 30

void signPole(cairo_t* cr, bool night) {
    cairo_move_to(cr, 0, 14);
    cairo_line_to(cr, 0, 38);
    setColour(cr, lit(kPole, night));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    groundEllipse(cr, 0, 38.5, 6);
    setColour(cr, palette::ink, 0.35);
    cairo_fill(cr);
}

// The board behind the name plate: the plate (112 x 25 as the sign shows it) leaves a blue rim all round.
void signBoard(cairo_t* cr, bool night) {
    roundedRect(cr, -60, -14, 124, 32, 7);
    setColour(cr, palette::ink, 0.3);
    cairo_fill(cr);
    roundedRect(cr, -62, -16, 124, 32, 7);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, -16, 0, 16);
    const Rgb top = lit(scaled(kBoard, 1.2), night);
    const Rgb bottom = lit(scaled(kBoard, 0.85), night);
    cairo_pattern_add_color_stop_rgb(face, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(face, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    setColour(cr, outlineFor(lit(kBoard, night)));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The round badge on top of the board carries the number; by night it glows like the station lamps.
void numberBadge(cairo_t* cr, int number, bool night) {
    constexpr double kBadgeY = -27;
    constexpr double kBadgeRadius = 15.5;
    if (night) lampGlow(cr, 0, kBadgeY, 30, 0.3);
    cairo_arc(cr, 0, kBadgeY, kBadgeRadius, 0, 2 * M_PI);
    fillOutlined(cr, kTrim, 1.5);
    cairo_arc(cr, 0, kBadgeY, kBadgeRadius - 3, 0, 2 * M_PI);
    setColour(cr, lit(kBoard, night), 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    setColour(cr, palette::ink);
    centredText(cr, std::to_string(number).c_str(), 0, kBadgeY + 0.5, 17, 24, true);
}

// The blocked mark: a red ring on the cell's ground with a struck-through sign over it, pulsing outward.
void refusalMark(cairo_t* cr, double pulse) {
    groundEllipse(cr, 0, 6, 34 + 6 * pulse);
    setColour(cr, kRefusal, 0.55 - 0.35 * pulse);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    groundEllipse(cr, 0, 6, 26);
    setColour(cr, kRefusal, 0.25);
    cairo_fill(cr);
    constexpr double kRadius = 14;
    cairo_arc(cr, 0, -10, kRadius, 0, 2 * M_PI);
    setColour(cr, hex(0xffffff));
    cairo_fill_preserve(cr);
    setColour(cr, kRefusal);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    const double d = kRadius * std::cos(M_PI / 4);
    cairo_move_to(cr, -d, -10 - d);
    cairo_line_to(cr, d, -10 + d);
    cairo_stroke(cr);
}

}  // namespace

void paintStationSign(cairo_t* cr, int frame) {
    const bool night = frame >= kSignNumbers;
    cairo_translate(cr, kSignX, kSignY);
    signPole(cr, night);
    signBoard(cr, night);
    numberBadge(cr, frame % kSignNumbers + 1, night);
}

void paintCannotMark(cairo_t* cr, int frame, int frames) {
    cairo_translate(cr, 50, 30);
    refusalMark(cr, static_cast<double>(frame) / frames);
}

// A banner in the screen layer; the second frame swaps its colours, so switching frames makes it blink.
void paintStationLimit(cairo_t* cr, int frame) {
    limitNotice(cr, frame, "Maximum of 30 stations reached");
}

}  // namespace qv::art
