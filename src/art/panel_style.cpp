/*
 * Builds the shared look of the panels from small Cairo steps. A panel's outline is passed as a
 * function that adds its path, because stroking or filling uses the path up and the outline has to
 * be laid again for the next pass. Some helpers only set the source or operator and leave the
 * filling to the caller.
 */
#include "art/panel_style.h"

#include <cmath>

#include "art/painters.h"

namespace qv::art {

void circlePath(cairo_t* cr, Vec c, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
}

void verticalGradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so only the local one is dropped here.
    cairo_pattern_destroy(p);
}

void stroke(cairo_t* cr, Rgb c, double width, double alpha) {
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void softShadow(cairo_t* cr, PanelShape shape, double lift) {
    // Goes from the widest stroke to the narrowest: with lift 2, 12 wide at 6 down, then 8 at 4,
    // then 4 at 2. Where they overlap the shadow darkens.
    for (int k = 3; k >= 1; --k) {
        cairo_save(cr);
        cairo_translate(cr, 0, lift * k);
        shape(cr);
        stroke(cr, hex(0x000000), 4.0 * k, 0.09);
        cairo_restore(cr);
    }
}

void outlinedFace(cairo_t* cr, PanelShape shape, double y0, Rgb top, double y1, Rgb bottom) {
    shape(cr);
    stroke(cr, palette::ink, 3.0);
    shape(cr);
    verticalGradient(cr, y0, top, y1, bottom);
    cairo_fill(cr);
}

void blackShade(cairo_t* cr, PanelShape shape) {
    shape(cr);
    cairo_set_line_width(cr, 3.0);
    setColour(cr, hex(0x000000));
    // Half of the 3-wide stroke falls outside the shape, so the shade also covers the outline
    // drawn by outlinedFace.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void beginBacklitGlass(cairo_t* cr) {
    // The operator stays in force after the return, until the caller resets it or restores a saved
    // state.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setColour(cr, hex(0x000000), 0.3);
}

void recessedWindow(cairo_t* cr, double left, double top, double w, double h, double lipAlpha) {
    roundedRect(cr, left - 1, top - 1, w + 2, h + 2, 7);
    setColour(cr, hex(0xffffff), lipAlpha);
    cairo_fill(cr);
    roundedRect(cr, left, top, w, h, 6);
    setColour(cr, panel::glass);
    cairo_fill_preserve(cr);
    stroke(cr, palette::ink, 1.2);
    cairo_move_to(cr, left + 5, top + 2.5);
    cairo_line_to(cr, left + w - 5, top + 2.5);
    stroke(cr, hex(0x000000), 2.0, 0.5);
}

void fuelBadgeAt(cairo_t* cr, int kind, Vec c, double scale) {
    cairo_save(cr);
    // Puts the badge's point (15, 15) on c at any scale: with c.x = 100 and scale 2, the origin is
    // 70 and 70 + 2 * 15 = 100.
    cairo_translate(cr, c.x - 15 * scale, c.y - 15 * scale);
    cairo_scale(cr, scale, scale);
    paintFuelBadge(cr, kind);
    cairo_restore(cr);
}

void noticeBanner(cairo_t* cr, Rgb face, Rgb rim) {
    roundedRect(cr, 8, 10, 404, 50, 14);
    setColour(cr, palette::ink, 0.35);
    cairo_fill(cr);
    roundedRect(cr, 4, 5, 404, 50, 14);
    setColour(cr, face);
    cairo_fill_preserve(cr);
    setColour(cr, rim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void limitNotice(cairo_t* cr, int frame, const char* words) {
    const bool bright = frame == 0;
    const Rgb face = bright ? palette::uiAmber : palette::ink, writing = bright ? palette::ink : palette::uiAmber;
    noticeBanner(cr, face, writing);
    setColour(cr, writing);
    // (206, 30) is the middle of the banner's face: 4 + 404 / 2 and 5 + 50 / 2.
    centredText(cr, words, 206, 30, 21, 370, true);
}

}  // namespace qv::art
