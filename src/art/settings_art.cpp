// The settings bar beside the settings button: a dark rail holding nine cream buttons with their pictograms,
// its night shade, and the marks that stand over a button while its setting is switched away from the usual.
#include <array>
#include <cmath>

#include "art/painters.h"
#include "art/panel_style.h"
#include "art/style.h"

namespace qv::art {
namespace {

const Rgb kRail = hex(0x1d2533);
const Rgb kFace = hex(0xf8f3e3);
const Rgb kInk = hex(0x232634);
const Rgb kRed = hex(0xd8342c);
const Rgb kSun = hex(0xf6c643);

constexpr double kButtonY = 54;
constexpr double kFaceRadius = 36;
// Button centres in the bar's own pixels (the bar is drawn with its left edge 45 right of the screen's).
constexpr std::array<double, 9> kButtonX{82, 172, 261, 351, 442, 532, 622, 712, 802};
constexpr double kRailTop = 14;
constexpr double kRailHeight = 80;
// The settings button sits over the rail's left end, here in the bar's pixels.
constexpr double kSettingsX = 1;
constexpr double kSettingsY = 47;
constexpr double kSettingsRadius = 49;

enum class Icon { SaveQuit, Sound, Lights, DaySetting, Tutorial, HelpCards, Contact, NewGame, Leaderboard };

void disc(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColour(cr, c);
    cairo_fill(cr);
}

// Pictograms are drawn around (0, 0) within a box about 44 units wide.
void floppy(cairo_t* cr) {
    polygon(cr, {{-16, -18}, {12, -18}, {18, -12}, {18, 18}, {-16, 18}});
    fillOutlined(cr, palette::uiBlue, 1.6);
    cairo_rectangle(cr, -9, -18, 18, 12);
    fillOutlined(cr, hex(0xd7dbe2), 1.2);
    cairo_rectangle(cr, 3, -16, 4, 8);
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, -11, 3, 24, 15);
    fillOutlined(cr, kFace, 1.2);
}

void exitArrow(cairo_t* cr) {
    cairo_move_to(cr, 4, 12);
    cairo_line_to(cr, 22, 12);
    stroke(cr, kRed, 4);
    polygon(cr, {{20, 5}, {28, 12}, {20, 19}});
    setColour(cr, kRed);
    cairo_fill(cr);
}

void speaker(cairo_t* cr) {
    polygon(cr, {{-20, -7}, {-11, -7}, {0, -17}, {0, 17}, {-11, 7}, {-20, 7}});
    fillOutlined(cr, kInk, 1.2);
}

void soundWaves(cairo_t* cr) {
    for (const double r : {8.0, 15.0}) {
        cairo_arc(cr, 2, 0, r, -M_PI / 4, M_PI / 4);
        stroke(cr, palette::uiBlue, 3);
    }
}

// A red stroke across the pictogram: that setting is off.
void slash(cairo_t* cr) {
    cairo_move_to(cr, -19, 19);
    cairo_line_to(cr, 19, -19);
    stroke(cr, kFace, 8);
    cairo_move_to(cr, -19, 19);
    cairo_line_to(cr, 19, -19);
    stroke(cr, kRed, 4.5);
}

void lightHousing(cairo_t* cr, bool lit) {
    roundedRect(cr, -9, -21, 18, 42, 5);
    fillOutlined(cr, hex(0x2e323b), 1.6);
    const std::array<Rgb, 3> lamps{hex(0xff3b2f), hex(0xffb020), hex(0x3ee06a)};
    for (int k = 0; k < 3; ++k)
        disc(cr, 0, -12 + k * 12, 4.4, lit ? lamps[static_cast<std::size_t>(k)] : hex(0x555a66));
}

void sun(cairo_t* cr, double x, double y, double r) {
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        cairo_move_to(cr, x + (r + 3) * std::cos(a), y + (r + 3) * std::sin(a));
        cairo_line_to(cr, x + (r + 8) * std::cos(a), y + (r + 8) * std::sin(a));
    }
    stroke(cr, hex(0xe8a317), 2.6);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fillOutlined(cr, kSun, 1.4);
}

void moon(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_rectangle(cr, x - r, y - r, 2 * r, 2 * r);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r * 0.55, y - r * 0.35, r * 0.85, 0, 2 * M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColour(cr, hex(0x3a4a78));
    cairo_fill(cr);
    cairo_restore(cr);
}

void star(cairo_t* cr, double x, double y, double r) {
    polygon(cr, {{x, y - r}, {x + r * 0.3, y - r * 0.3}, {x + r, y}, {x + r * 0.3, y + r * 0.3}, {x, y + r},
                 {x - r * 0.3, y + r * 0.3}, {x - r, y}, {x - r * 0.3, y - r * 0.3}});
    setColour(cr, hex(0xf2c232));
    cairo_fill(cr);
}

// Day and night taking turns: a sun and a moon with arrows chasing each other.
void dayAndNight(cairo_t* cr) {
    sun(cr, -8, -7, 7);
    moon(cr, 9, 9, 10);
    cairo_arc(cr, 0, 0, 19, M_PI * 0.1, M_PI * 0.4);
    stroke(cr, palette::uiBlue, 2.4);
    cairo_arc(cr, 0, 0, 19, M_PI * 1.1, M_PI * 1.4);
    stroke(cr, palette::uiBlue, 2.4);
}

void book(cairo_t* cr) {
    for (const double side : {-1.0, 1.0}) {
        polygon(cr, {{0, -13}, {side * 20, -17}, {side * 20, 15}, {0, 19}});
        fillOutlined(cr, side < 0 ? hex(0xffffff) : hex(0xf1ece0), 1.4);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, side * 5, -6 + k * 8);
            cairo_line_to(cr, side * 16, -8.5 + k * 8);
        }
        stroke(cr, palette::uiBlue, 1.4);
    }
}

void helpCard(cairo_t* cr) {
    roundedRect(cr, -20, -14, 40, 28, 5);
    fillOutlined(cr, hex(0xffffff), 1.6);
    setColour(cr, palette::uiBlue);
    centredText(cr, "?", 0, 0, 24, 30, true);
    cairo_new_path(cr);  // the text leaves its end as the current point
}

void envelope(cairo_t* cr) {
    cairo_rectangle(cr, -20, -13, 40, 27);
    fillOutlined(cr, hex(0xffffff), 1.6);
    cairo_move_to(cr, -20, -13);
    cairo_line_to(cr, 0, 3);
    cairo_line_to(cr, 20, -13);
    stroke(cr, palette::uiBlue, 2.2);
}

// A fresh sheet with a plus: start again.
void newSheet(cairo_t* cr) {
    polygon(cr, {{-14, -20}, {6, -20}, {14, -12}, {14, 20}, {-14, 20}});
    fillOutlined(cr, hex(0xffffff), 1.6);
    cairo_move_to(cr, 0, -6);
    cairo_line_to(cr, 0, 12);
    cairo_move_to(cr, -9, 3);
    cairo_line_to(cr, 9, 3);
    stroke(cr, hex(0x2d9a4a), 4);
}

void trophy(cairo_t* cr) {
    cairo_move_to(cr, -15, -16);
    cairo_line_to(cr, 15, -16);
    cairo_curve_to(cr, 15, 2, 8, 8, 0, 8);
    cairo_curve_to(cr, -8, 8, -15, 2, -15, -16);
    fillOutlined(cr, palette::gold, 1.6);
    for (const double side : {-1.0, 1.0}) {
        cairo_arc(cr, side * 16, -9, 6, 0, 2 * M_PI);
        stroke(cr, hex(0xc9951c), 2.4);
    }
    cairo_rectangle(cr, -3, 8, 6, 7);
    cairo_rectangle(cr, -11, 15, 22, 5);
    fillOutlined(cr, hex(0xc9951c), 1.2);
}

void icon(cairo_t* cr, Icon icon) {
    switch (icon) {
        case Icon::SaveQuit: floppy(cr); return exitArrow(cr);
        case Icon::Sound: speaker(cr); return soundWaves(cr);
        case Icon::Lights: return lightHousing(cr, true);
        case Icon::DaySetting: return dayAndNight(cr);
        case Icon::Tutorial: return book(cr);
        case Icon::HelpCards: return helpCard(cr);
        case Icon::Contact: return envelope(cr);
        case Icon::NewGame: return newSheet(cr);
        case Icon::Leaderboard: return trophy(cr);
    }
}

// A cream button face with a blue rim; the pictogram is drawn over it by the caller.
void face(cairo_t* cr, double x, double y) {
    cairo_arc(cr, x + 1, y + 2, kFaceRadius, 0, 2 * M_PI);
    setColour(cr, hex(0x000000), 0.35);
    cairo_fill(cr);
    cairo_arc(cr, x, y, kFaceRadius, 0, 2 * M_PI);
    cairo_pattern_t* shine = cairo_pattern_create_radial(x - 12, y - 14, 4, x, y, kFaceRadius);
    cairo_pattern_add_color_stop_rgb(shine, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(shine, 1, kFace.r * 0.93, kFace.g * 0.91, kFace.b * 0.86);
    cairo_set_source(cr, shine);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shine);
    stroke(cr, palette::uiBlue, 3.5);
}

void button(cairo_t* cr, double x, double y, Icon which) {
    face(cr, x, y);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    icon(cr, which);
    cairo_restore(cr);
}

void railPath(cairo_t* cr, bool desktop) {
    const double right = kButtonX[desktop ? 8 : 7] + kFaceRadius + 12;
    roundedRect(cr, 0, kRailTop, right, kRailHeight, kRailHeight / 2);
}

// A mark covers its button with the same face and the pictogram of the other setting.
void markFace(cairo_t* cr) {
    face(cr, 42, 42);
    cairo_translate(cr, 42, 42);
}

}  // namespace

void paintSettingsBar(cairo_t* cr, bool desktop) {
    railPath(cr, desktop);
    cairo_pattern_t* depth = cairo_pattern_create_linear(0, kRailTop, 0, kRailTop + kRailHeight);
    cairo_pattern_add_color_stop_rgba(depth, 0, 0.2, 0.27, 0.38, 0.92);
    cairo_pattern_add_color_stop_rgba(depth, 1, kRail.r, kRail.g, kRail.b, 0.92);
    cairo_set_source(cr, depth);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(depth);
    stroke(cr, hex(0xe8eef6), 2.5);
    const int buttons = desktop ? 9 : 8;
    for (int k = 0; k < buttons; ++k)
        button(cr, kButtonX[static_cast<std::size_t>(k)], kButtonY, static_cast<Icon>(k));
}

void paintSettingsBarShade(cairo_t* cr) {
    // Everything but the settings button's disc may be shaded; within that, the rail.
    cairo_rectangle(cr, 0, 0, kButtonX[8] * 2, kRailTop * 2 + kRailHeight);
    cairo_new_sub_path(cr);
    cairo_arc(cr, kSettingsX, kSettingsY, kSettingsRadius, 0, 2 * M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    railPath(cr, true);
    setColour(cr, hex(0x000000));
    cairo_fill(cr);
}

void paintSettingsMark(cairo_t* cr, int frame) {
    markFace(cr);
    switch (frame) {
        case 0: return floppy(cr);  // saves and goes on playing
        case 1:
            speaker(cr);
            return slash(cr);
        case 2: return sun(cr, 0, 0, 11);
        case 3:
            moon(cr, -2, 2, 15);
            star(cr, 12, -12, 5);
            return star(cr, 15, 6, 3.5);
        default:
            helpCard(cr);
            return slash(cr);
    }
}

void paintLightsOffMark(cairo_t* cr) {
    markFace(cr);
    lightHousing(cr, false);
    slash(cr);
}

}  // namespace qv::art
