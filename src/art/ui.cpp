// The side buttons with their pictograms, the help cards and the shades that dim them by night.
#include <algorithm>
#include <array>
#include <cmath>

#include "art/painters.h"
#include "art/style.h"

namespace qv::art {
namespace {

// The order is fixed by the painters below: paintSideButton casts frame / 2 to a Tool, and
// paintHelpCard uses frame % 6 both as a Tool and as the index into kCards. A tool added, removed
// or moved here shifts the frames and needs the same change in kCards and in the limits 5, 6, 10
// and 11.
enum class Tool { Road, Station, TrafficLight, Demolish, Repair, Settings };

constexpr double kButtonRadius = 46;

const Rgb kWhite = hex(0xffffff);
const Rgb kDark = hex(0x1d2533);

// Pictograms are drawn around (0, 0) in a box about 60 units wide.
void roadIcon(cairo_t* cr) {
    polygon(cr, {{-8, -24}, {8, -24}, {24, 22}, {-24, 22}});
    fillOutlined(cr, hex(0x454a55), 2.0);
    // Only the two slanted sides get the white line. The second move_to starts a new stroke, so no
    // line runs across the foot of the road.
    cairo_move_to(cr, -8, -24);
    cairo_line_to(cr, -24, 22);
    cairo_move_to(cr, 8, -24);
    cairo_line_to(cr, 24, 22);
    setColour(cr, kWhite);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    for (const double y : {-18.0, -6.0, 8.0}) {
        // The dashes widen towards the viewer with the road, which spans 46 units from y = -24 to
        // 22: w is about 1.46 at y = -18 and 2.59 at y = 8.
        const double w = 1.2 + (y + 24) / 46 * 2;
        polygon(cr, {{-w / 2, y}, {w / 2, y}, {w / 2 + 0.5, y + 7}, {-w / 2 - 0.5, y + 7}});
    }
    setColour(cr, hex(0xf6c643));
    cairo_fill(cr);
}

void busIcon(cairo_t* cr) {
    // The pole goes first, so that the sign's disc, which reaches down to y = -3, hides its upper
    // end at y = -10.
    cairo_move_to(cr, -14, 26);
    cairo_line_to(cr, -14, -10);
    setColour(cr, kDark);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke(cr);
    cairo_arc(cr, -14, -14, 11, 0, 2 * M_PI);
    fillOutlined(cr, hex(0xf6c643), 2.0);
    cairo_rectangle(cr, -19.5, -18, 11, 8);
    setColour(cr, hex(0x2d7a3a));
    cairo_fill(cr);
    // A little bus waiting at the stop.
    roundedRect(cr, -6, 2, 32, 18, 4);
    fillOutlined(cr, hex(0xf2f4f7), 1.6);
    for (int k = 0; k < 3; ++k) cairo_rectangle(cr, -2 + k * 9, 5, 6.5, 6);
    setColour(cr, hex(0x7fb2dc));
    cairo_fill(cr);
    cairo_rectangle(cr, -6, 13, 32, 2.5);
    setColour(cr, palette::uiBlue);
    cairo_fill(cr);
    for (const double x : {2.0, 18.0}) {
        cairo_arc(cr, x, 21, 3.6, 0, 2 * M_PI);
        fillOutlined(cr, kDark, 1.0);
    }
}

void trafficLightIcon(cairo_t* cr) {
    roundedRect(cr, -11, -27, 22, 50, 6);
    fillOutlined(cr, hex(0x2e323b), 2.0);
    const std::array<Rgb, 3> lamps{hex(0xff3b2f), hex(0xffb020), hex(0x3ee06a)};
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, 0, -16 + k * 15, 5.6, 0, 2 * M_PI);
        setColour(cr, lamps[static_cast<std::size_t>(k)]);
        cairo_fill(cr);
        // The glint sits 1.6 up and to the left of the lamp's centre and must follow the lamp's
        // own fill, or it would be painted over.
        cairo_arc(cr, -1.6, -17.6 + k * 15, 1.6, 0, 2 * M_PI);
        setColour(cr, kWhite, 0.7);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, -2.5, 23, 5, 6);
    setColour(cr, kDark);
    cairo_fill(cr);
}

void bulldozerIcon(cairo_t* cr) {
    // Tracks, body, cab and the raised blade.
    roundedRect(cr, -22, 10, 36, 13, 6.5);
    fillOutlined(cr, hex(0x2e323b), 1.6);
    for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, -15.5 + k * 7.5, 16.5, 2.4, 0, 2 * M_PI);
        setColour(cr, hex(0x8a8f99));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, -20, -1, 30, 12);
    fillOutlined(cr, hex(0xf6b323), 1.6);
    cairo_rectangle(cr, -16, -17, 16, 17);
    fillOutlined(cr, hex(0xf6b323), 1.6);
    cairo_rectangle(cr, -12.5, -13.5, 9, 8);
    setColour(cr, hex(0x7fb2dc));
    cairo_fill(cr);
    // The arm ends at x = 21, inside the blade, which is drawn after it and hides the joint.
    cairo_move_to(cr, 10, 4);
    cairo_line_to(cr, 21, 7);
    setColour(cr, kDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    polygon(cr, {{19, -8}, {26, -6}, {27, 22}, {18, 22}});
    fillOutlined(cr, hex(0x8a8f99), 1.6);
}

void wrenchIcon(cairo_t* cr) {
    cairo_save(cr);
    // The wrench is laid out upright and turned by 45 degrees, which brings the jaw to the upper
    // left. The save and restore around it keep the turn from later drawing.
    cairo_rotate(cr, -M_PI / 4);
    roundedRect(cr, -4.5, -6, 9, 36, 4.5);
    fillOutlined(cr, hex(0xd7dbe2), 2.0);
    // The open jaw.
    cairo_arc(cr, 0, -14, 12, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, -4.5, -25, 9, 10);
    // The slot's rectangle lies just inside the jaw's circle (its upper corners are 11.9 from the
    // centre, the radius is 12). Even-odd counts that area twice and leaves it open; the winding
    // rule would fill it, since both outlines run the same way round.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillOutlined(cr, hex(0xd7dbe2), 2.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, 0, 24, 2.4, 0, 2 * M_PI);
    setColour(cr, kDark);
    cairo_fill(cr);
    cairo_restore(cr);
}

void gearIcon(cairo_t* cr, double turn) {
    constexpr int kTeeth = 8;
    for (int k = 0; k < kTeeth * 4; ++k) {
        // Four points make one tooth of 45 degrees: k = 0 and 1 lie on the outer radius at 0 and
        // 11.25 degrees, k = 2 and 3 on the inner one at 22.5 and 33.75.
        const double a = turn + k * 2 * M_PI / (kTeeth * 4);
        const double r = (k % 4 < 2) ? 25 : 18.5;
        if (k == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    // Closing the outline leaves a current point on it, and without a new sub-path the arc would
    // be joined to it by a stray line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillOutlined(cr, hex(0xd7dbe2), 2.0);
    // This function has no save and restore of its own, so the fill rule is put back by hand.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void icon(cairo_t* cr, Tool tool, bool on) {
    switch (tool) {
        case Tool::Road: return roadIcon(cr);
        case Tool::Station: return busIcon(cr);
        case Tool::TrafficLight: return trafficLightIcon(cr);
        case Tool::Demolish: return bulldozerIcon(cr);
        case Tool::Repair: return wrenchIcon(cr);
        // Only the gear looks different when on: M_PI / 8 is half a tooth's pitch, so its teeth
        // move to where the gaps were.
        case Tool::Settings: return gearIcon(cr, on ? M_PI / 8 : 0);
    }
}

// A round button: blue when off, glowing amber when on.
void button(cairo_t* cr, double cx, double cy, double radius, Tool tool, bool on) {
    cairo_arc(cr, cx + 1.5, cy + 2.5, radius, 0, 2 * M_PI);
    setColour(cr, kDark, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    const Rgb base = on ? palette::uiAmber : palette::uiBlue;
    // The small inner circle, up and to the left of the centre, places the highlight. It lies
    // wholly within the outer circle, so the gradient covers the whole face.
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.1, cx, cy, radius);
    const Rgb bright = scaled(base, 1.3), deep = scaled(base, 0.72);
    cairo_pattern_add_color_stop_rgb(face, 0, bright.r, bright.g, bright.b);
    cairo_pattern_add_color_stop_rgb(face, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, face);
    // The path is kept because the rim below is stroked along the same circle.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped once it is set as
    // the source.
    cairo_pattern_destroy(face);
    setColour(cr, on ? hex(0xfff4c2) : hex(0xe8eef6));
    cairo_set_line_width(cr, on ? 4.0 : 3.0);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, radius - 4, 0, 2 * M_PI);
    setColour(cr, kDark, 0.35);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Pictograms scale with the button: a radius of 46 gives 1.15, the help card's 40 gives
    // exactly 1. Translating first makes the scaling work about the button's centre.
    cairo_scale(cr, 1.15 * radius / kButtonRadius, 1.15 * radius / kButtonRadius);
    icon(cr, tool, on);
    cairo_restore(cr);
}

struct CardText {
    const char* title;
    const char* mobile[2];
    const char* desktop[2];
};

// One entry per Tool, in the same order; mobile holds the wording for touch, desktop the one for
// the mouse.
constexpr std::array<CardText, 6> kCards{{
    {"Road",
     {"Tap free land to lay a road;", "long-press a road to remove it."},
     {"Left click free land to lay a road;", "right click a road to remove it."}},
    {"Bus station",
     {"Tap a straight road to build a stop.", "Houses around it bring passengers."},
     {"Left click a straight road to build a stop.", "Houses around it bring passengers."}},
    {"Traffic lights",
     {"Tap a T-junction or a crossing", "to put up traffic lights."},
     {"Left click a T-junction or a crossing", "to put up traffic lights."}},
    {"Demolish",
     {"Long-press a house, tree, light or road", "to clear it away."},
     {"Right click a house, tree, light or road", "to clear it away."}},
    {"Repair",
     {"Tap a cracked road to mend it;", "cracks slow buses down and wear them."},
     {"Left click a cracked road to mend it;", "cracks slow buses down and wear them."}},
    {"Settings",
     {"Tap a button: save, sound, lights,", "day and night, tutorial, help, new game."},
     {"Click a button: save, sound, lights,", "day and night, tutorial, help, new game."}},
}};

// Shared by the card and its shade, so that both keep the same outline.
void cardShape(cairo_t* cr) { roundedRect(cr, 3, 3, 440, 119, 18); }

}  // namespace

void paintSideButton(cairo_t* cr, int frame) {
    // Frames come in pairs, off then on: 7 is Demolish on, 10 is Settings off, 11 is Settings on.
    // Later frames stay at Settings and off, even odd ones such as 13. The frame must not be
    // negative.
    const Tool tool = static_cast<Tool>(std::min(frame / 2, 5));
    const bool on = frame == 11 || (frame < 10 && frame % 2 == 1);
    if (on) {  // a halo so the active tool stands out
        // The glow fades to nothing at radius 50, so painting the whole surface leaves the corners
        // clear. It comes before the button, which covers its inner part.
        cairo_pattern_t* halo = cairo_pattern_create_radial(50, 50, kButtonRadius - 6, 50, 50, 50);
        cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.85, 0.4, 0.8);
        cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.85, 0.4, 0);
        cairo_set_source(cr, halo);
        cairo_paint(cr);
        cairo_pattern_destroy(halo);
    }
    button(cr, 50, 50, on ? kButtonRadius - 1 : kButtonRadius - 3, tool, on);
}

void paintButtonShade(cairo_t* cr) {
    // The full radius covers the face in either state, as that is drawn with 45 when on and 43
    // when off.
    cairo_arc(cr, 50, 50, kButtonRadius, 0, 2 * M_PI);
    setColour(cr, hex(0x000000));
    cairo_fill(cr);
}

void paintHelpCard(cairo_t* cr, int frame) {
    // Frames 0 to 5 carry the touch wording and 6 to 11 the mouse wording: frame 8 is the desktop
    // card for traffic lights. A negative frame would index outside kCards.
    const bool desktop = frame >= 6;
    const CardText& text = kCards[static_cast<std::size_t>(frame % 6)];
    // The shadow is the shape of cardShape moved by (2, 3); a change of size there has to be
    // repeated here.
    roundedRect(cr, 5, 6, 440, 119, 18);
    setColour(cr, kDark, 0.3);
    cairo_fill(cr);
    cardShape(cr);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 3, 0, 122);
    cairo_pattern_add_color_stop_rgb(face, 0, 0.99, 0.98, 0.94);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.93, 0.9, 0.82);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    setColour(cr, palette::uiBlue);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    button(cr, 64, 62.5, 40, static_cast<Tool>(frame % 6), false);
    setColour(cr, palette::uiBlue);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 24);
    cairo_move_to(cr, 122, 44);
    showText(cr, text.title);
    cairo_move_to(cr, 122, 52);
    cairo_line_to(cr, 425, 52);
    setColour(cr, palette::uiBlue, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const char* const* lines = desktop ? text.desktop : text.mobile;
    setColour(cr, kDark);
    for (int k = 0; k < 2; ++k) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        // The size is set anew for each line, since the line before may have been shrunk.
        cairo_set_font_size(cr, 15);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, lines[k], &ext);
        // A line wider than 305 units is shrunk in proportion to fit beside the button: an advance
        // of 366 gives size 12.5. Shorter lines keep 15.
        if (ext.x_advance > 305) cairo_set_font_size(cr, 15 * 305 / ext.x_advance);
        cairo_move_to(cr, 122, 77 + k * 22);
        showText(cr, lines[k]);
    }
}

void paintCardShade(cairo_t* cr) {
    cardShape(cr);
    setColour(cr, hex(0x000000));
    cairo_fill(cr);
}

}  // namespace qv::art
