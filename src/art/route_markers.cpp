// The route markers of a selected bus: a numbered pin standing on each stop of its route.
#include <cmath>
#include <string>

#include "art/painters.h"
#include "art/style.h"

namespace qv::art {

// A pin 40 wide whose point touches the stop at (20, 58); frame k shows stop number k + 1.
void paintRouteMarker(cairo_t* cr, int frame) {
    constexpr double cx = 20, tipY = 58, headY = 20, radius = 15;
    // The shadow on the road under the point.
    groundEllipse(cr, cx, tipY, 11);
    setColour(cr, palette::ink, 0.3);
    cairo_fill(cr);
    // The pin: a round head narrowing to its point.
    const double spread = std::asin(radius / (tipY - headY));
    cairo_move_to(cr, cx, tipY);
    cairo_arc(cr, cx, headY, radius, M_PI / 2 + spread, M_PI / 2 - spread + 2 * M_PI);
    cairo_close_path(cr);
    const Rgb pin = mix(palette::uiBlue, palette::uiAmber, frame / 7.0);
    cairo_pattern_t* shade = cairo_pattern_create_linear(cx - radius, headY - radius, cx + radius, tipY);
    const Rgb light = mix(pin, palette::cream, 0.35);
    cairo_pattern_add_color_stop_rgb(shade, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, pin.r, pin.g, pin.b);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    setColour(cr, outlineFor(pin));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The stop number on a light disc, readable at half zoom.
    cairo_arc(cr, cx, headY, radius - 4, 0, 2 * M_PI);
    setColour(cr, palette::cream);
    cairo_fill(cr);
    setColour(cr, palette::ink);
    centredText(cr, std::to_string(frame + 1).c_str(), cx, headY, 16, 2 * (radius - 5), true);
}

}  // namespace qv::art
