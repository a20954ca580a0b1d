#include "art/icon.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>

#include "art/painters.h"
#include "art/style.h"

namespace qv::art {
namespace {

// The icon is laid out on a 256-unit square and scaled to the size asked for.
constexpr double kDesign = 256;
constexpr int kSmallest = 16;
constexpr int kLargest = 1024;

void roundedSquare(cairo_t* cr, double x0, double y0, double side, double radius) {
    const double x1 = x0 + side, y1 = y0 + side;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - radius, y0 + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x0 + radius, y1 - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + radius, y0 + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A sky of the interface's blue, lighter toward the horizon, over one cell of the board's grass.
void badge(cairo_t* cr) {
    cairo_save(cr);
    roundedSquare(cr, 12, 12, 232, 46);
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 12, 0, 150);
    const Rgb top = palette::uiBlue;
    const Rgb low = mix(palette::uiBlue, palette::glass, 0.7);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, low.r, low.g, low.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // The cell is wider than the badge, so only its top corner shows, as a horizon.
    cairo_move_to(cr, 128, 70);
    cairo_line_to(cr, 128 + 260, 70 + 130);
    cairo_line_to(cr, 128, 70 + 260);
    cairo_line_to(cr, 128 - 260, 70 + 130);
    cairo_close_path(cr);
    setColour(cr, palette::grass);
    cairo_fill(cr);
    cairo_restore(cr);
}

void rim(cairo_t* cr) {
    roundedSquare(cr, 12, 12, 232, 46);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

// A straight road across the grass and a bus on it, both the game's own images grown to fill the badge.
void busOnRoad(cairo_t* cr) {
    cairo_save(cr);
    roundedSquare(cr, 12, 12, 232, 46);
    cairo_clip(cr);
    // Where the bus stands: right of the badge's centre, since the bus reaches further back than ahead.
    constexpr double kStandX = 144, kStandY = 170;
    constexpr double kGrowth = 1.9;
    cairo_save(cr);
    cairo_translate(cr, kStandX - 75 * kGrowth, kStandY - 37.5 * kGrowth);
    cairo_scale(cr, kGrowth, kGrowth);
    paintRoad(cr, 7, false);  // the arms toward the left and right neighbours
    cairo_restore(cr);
    // The bus image puts the bus's position at (82, 69); it stands on the road's centre line, heading down.
    cairo_save(cr);
    cairo_translate(cr, kStandX - 82 * kGrowth, kStandY - 69 * kGrowth);
    cairo_scale(cr, kGrowth, kGrowth);
    paintBus(cr, 4, 0, false);
    cairo_restore(cr);
    cairo_restore(cr);
}

}  // namespace

Bitmap paintIcon(int size) {
    if (size < kSmallest || size > kLargest) {
        std::fprintf(stderr, "art: no icon of %d pixels (from %d to %d)\n", size, kSmallest, kLargest);
        return {};
    }
    return paintPixels(size, size, size / kDesign, [](cairo_t* cr) {
        badge(cr);
        busOnRoad(cr);
        rim(cr);
    });
}

}  // namespace qv::art
