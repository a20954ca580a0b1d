// Town name signs: a plaque by day, lit from within by night.
#include <cmath>
#include <string>

#include "art/painters.h"
#include "art/style.h"
#include "art/town_names.h"

namespace qv::art {
namespace {

}  // namespace

// Frames run through the name table twice, first by day and then by night. With 40 names, frame 45
// is at or past 40, so it is a night sign, and 45 % 40 picks name 5, the same one as day frame 5.
void paintLabel(cairo_t* cr, int frame) {
    const bool night = frame >= static_cast<int>(kTownNames.size());
    const std::string name{kTownNames[static_cast<std::size_t>(frame) % kTownNames.size()]};
    // A soft shadow, then the plaque.
    roundedRect(cr, 5, 6, 152, 28, 9);
    setColour(cr, palette::ink, 0.3);
    cairo_fill(cr);
    roundedRect(cr, 3, 3, 152, 28, 9);
    // The gradient spans exactly the plaque's height, from its top at 3 to its bottom at 3 + 28 =
    // 31.
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 3, 0, 31);
    if (night) {
        cairo_pattern_add_color_stop_rgb(face, 0, 0.16, 0.2, 0.34);
        cairo_pattern_add_color_stop_rgb(face, 1, 0.09, 0.11, 0.2);
    } else {
        cairo_pattern_add_color_stop_rgb(face, 0, 0.99, 0.97, 0.9);
        cairo_pattern_add_color_stop_rgb(face, 1, 0.92, 0.87, 0.74);
    }
    cairo_set_source(cr, face);
    // The path is kept so that the rim below can stroke the same outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    setColour(cr, night ? palette::lamp : palette::uiBlue, night ? 0.9 : 1.0);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    roundedRect(cr, 6.5, 6.5, 145, 21, 6);
    setColour(cr, night ? palette::lamp : palette::uiBlue, 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    if (night) {
        // The glow of the lit letters: the name repeated faintly around itself.
        setColour(cr, palette::lamp, 0.16);
        // Eight copies, 45 degrees apart, sit 1.6 pixels from the centre; k = 2 lands at (79,
        // 18.6).
        for (int k = 0; k < 8; ++k)
            centredText(cr, name.c_str(), 79 + 1.6 * std::cos(k * M_PI / 4), 17 + 1.6 * std::sin(k * M_PI / 4), 17,
                        130, true);
        lampGlow(cr, 79, 17, 60, 0.18);
        setColour(cr, hex(0xfff0b8));
    } else {
        setColour(cr, palette::ink);
    }
    centredText(cr, name.c_str(), 79, 17, 17, 130, true);
}

}  // namespace qv::art
