// The station panel that slides up from the bottom of the screen: its backdrop and night shade, the six level
// pictures (each level plain and marked as the station's own), and the buttons for removal and the five
// upgrades. The backdrop is painted in screen units less its top-left corner, so its sockets sit exactly under
// the rectangles the pointer hits; each button leaves the lower half of its face free for the price the panel
// writes there.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/painters.h"
#include "art/panel_style.h"
#include "art/style.h"

namespace qv::art {
namespace {

// Where the open backdrop's top-left corner lies on the screen.
constexpr Vec kBackdropCorner{60, 500};
constexpr double kBackdropWidth = 904;
constexpr double kBackdropHeight = 272;

// The button rectangles on the screen (removal first, then upgrades 1 to 5), as the panel's hit areas.
struct Rect {
    double left, top, right, bottom;
};
constexpr std::array<Rect, 6> kButtonRects{{
    {109, 686, 216, 755},
    {247, 686, 356, 755},
    {386, 686, 494, 755},
    {523, 686, 631, 755},
    {665, 686, 771, 755},
    {798, 686, 908, 755},
}};
constexpr double kButtonWidth = 112;
constexpr double kButtonHeight = 72;
constexpr double kPictureWidth = 128;
constexpr double kPictureHeight = 150;
constexpr double kSmallLevelScale = 0.42;

const Rgb kWhite = hex(0xffffff);
const Rgb kRemoveRed = hex(0xdf3a2e);
const Rgb kUpgradeGreen = hex(0x2f9e52);

void backdropShape(cairo_t* cr) { roundedRect(cr, 2, 2, kBackdropWidth - 4, kBackdropHeight + 20, 26); }

// --- Level pictures ---------------------------------------------------------------------------

// The ground a building of the level stands on, reaching past the picture's window: grass with the road
// through it, along the building as a station of orientation A lies.
void groundOfLevel(cairo_t* cr) {
    const Iso iso{0, 0};
    groundPatch(cr, iso, -4, 4, -4, 4, palette::grass);
    groundPatch(cr, iso, -0.29, 0.29, -4, 4, palette::asphalt);
    for (double v = -3.9; v < 4; v += 0.4) groundPatch(cr, iso, -0.02, 0.02, v, v + 0.18, palette::marking);
}

// The level's building on its ground, fitted into the picture's window and grown a little with each level.
void buildingView(cairo_t* cr, int level, double left, double top, double width, double height) {
    cairo_surface_t* record = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* rc = cairo_create(record);
    cairo_set_line_cap(rc, CAIRO_LINE_CAP_ROUND);
    paintStationLevel(rc, level, false);
    cairo_destroy(rc);
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(record, &x, &y, &w, &h);
    // The small levels all at one scale and the large ones filling the window, so each level looks larger.
    const double grow = 0.85 + 0.03 * (level - 1);
    const double scale = std::min(std::min(width / w, height / h) * grow, kSmallLevelScale);
    cairo_save(cr);
    cairo_rectangle(cr, left, top, width, height);
    cairo_clip(cr);
    // The building's middle goes to the window's middle.
    cairo_translate(cr, left + width / 2, top + height / 2);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -(x + w / 2), -(y + h / 2));
    groundOfLevel(cr);
    cairo_set_source_surface(cr, record, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(record);
}

void star(cairo_t* cr, double cx, double cy, double r) {
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double rr = k % 2 == 0 ? r : r * 0.45;
        const double px = cx + rr * std::cos(a), py = cy + rr * std::sin(a);
        if (k == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

// A card with the level's name on top, its building, and along the bottom one star per level, or, on the
// station's own level, a gold frame and the word CURRENT.
void levelPicture(cairo_t* cr, int level, bool current) {
    const Rgb rim = current ? palette::gold : hex(0x8d97a8);
    roundedRect(cr, 5, 6, kPictureWidth - 8, kPictureHeight - 9, 12);
    setColour(cr, hex(0x000000), 0.35);
    cairo_fill(cr);
    roundedRect(cr, 3, 3, kPictureWidth - 8, kPictureHeight - 9, 12);
    setColour(cr, palette::cream);
    cairo_fill_preserve(cr);
    stroke(cr, rim, current ? 4 : 2);
    buildingView(cr, level, 11, 31, kPictureWidth - 24, 84);
    roundedRect(cr, 10, 30, kPictureWidth - 22, 86, 6);
    stroke(cr, hex(0x5b6372), 1.2);
    // The name of the level on a band of the company's blue.
    roundedRect(cr, 10, 8, kPictureWidth - 22, 20, 6);
    setColour(cr, current ? hex(0xb8860b) : palette::uiBlue);
    cairo_fill(cr);
    setColour(cr, kWhite);
    const std::string name = "LEVEL " + std::to_string(level);
    centredText(cr, name.c_str(), (kPictureWidth - 2) / 2, 18.5, 14, kPictureWidth - 30, true);
    if (current) {
        roundedRect(cr, 18, 120, kPictureWidth - 38, 20, 10);
        setColour(cr, palette::gold);
        cairo_fill_preserve(cr);
        stroke(cr, hex(0x8a6a10), 1.2);
        setColour(cr, palette::ink);
        centredText(cr, "CURRENT", (kPictureWidth - 2) / 2, 130, 13, kPictureWidth - 50, true);
        return;
    }
    const double spacing = 16;
    const double first = (kPictureWidth - 2) / 2 - spacing * (level - 1) / 2;
    for (int k = 0; k < level; ++k) {
        star(cr, first + spacing * k, 130, 6.5);
        setColour(cr, palette::uiAmber);
        cairo_fill_preserve(cr);
        stroke(cr, hex(0x9a6210), 1.0);
    }
}

// --- Buttons ----------------------------------------------------------------------------------

void buttonFace(cairo_t* cr, Rgb colour) {
    roundedRect(cr, 4, 5, kButtonWidth - 7, kButtonHeight - 7, 12);
    setColour(cr, hex(0x000000), 0.4);
    cairo_fill(cr);
    roundedRect(cr, 2, 2, kButtonWidth - 7, kButtonHeight - 7, 12);
    verticalGradient(cr, 2, scaled(colour, 1.3), kButtonHeight - 5, scaled(colour, 0.75));
    cairo_fill_preserve(cr);
    stroke(cr, outlineFor(colour), 2);
    // A gloss over the upper half.
    roundedRect(cr, 6, 5, kButtonWidth - 15, (kButtonHeight - 7) / 2 - 4, 9);
    setColour(cr, kWhite, 0.14);
    cairo_fill(cr);
}

// The word over a waste bin: the station goes, and nothing comes back.
void removeButton(cairo_t* cr) {
    buttonFace(cr, kRemoveRed);
    const double cx = (kButtonWidth - 5) / 2;
    setColour(cr, kWhite);
    centredText(cr, "REMOVE", cx, 19, 15, kButtonWidth - 22, true);
    const Rgb ink = hex(0x7a1c14);
    roundedRect(cr, cx - 13, 33, 26, 4.5, 1.5);  // the lid and its handle
    roundedRect(cr, cx - 4, 30, 8, 4, 1.5);
    setColour(cr, kWhite);
    cairo_fill_preserve(cr);
    stroke(cr, ink, 1.2);
    polygon(cr, {{cx - 11, 39}, {cx + 11, 39}, {cx + 9, 58}, {cx - 9, 58}});
    setColour(cr, kWhite);
    cairo_fill_preserve(cr);
    stroke(cr, ink, 1.2);
    for (const double dx : {-5.0, 0.0, 5.0}) {
        cairo_move_to(cr, cx + dx, 42.5);
        cairo_line_to(cr, cx + dx * 0.85, 54.5);
    }
    stroke(cr, kRemoveRed, 2.2);
}

// An arrow up, the word and the level it leads to; the price goes in the dark window below.
void upgradeButton(cairo_t* cr, int toLevel) {
    buttonFace(cr, kUpgradeGreen);
    const double cx = (kButtonWidth - 5) / 2;
    polygon(cr, {{11, 22}, {19, 11}, {27, 22}, {22, 22}, {22, 29}, {16, 29}, {16, 22}});
    setColour(cr, palette::gold);
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x6a4a08), 1.0);
    setColour(cr, kWhite);
    centredText(cr, "UPGRADE", cx + 9, 15, 13, kButtonWidth - 42, true);
    const std::string to = "TO LEVEL " + std::to_string(toLevel);
    setColour(cr, hex(0xdff5e4));
    centredText(cr, to.c_str(), cx + 9, 28, 10, kButtonWidth - 42, true);
    roundedRect(cr, 9, 37, kButtonWidth - 25, 26, 7);
    setColour(cr, hex(0x0d2a16), 0.6);
    cairo_fill(cr);
}

}  // namespace

void paintStationMenu(cairo_t* cr) {
    softShadow(cr, backdropShape, -1.5);  // over the map above the panel
    backdropShape(cr);
    verticalGradient(cr, 0, panel::consoleTop, kBackdropHeight, panel::consoleBottom);
    cairo_fill_preserve(cr);
    stroke(cr, palette::ink, 3.0);
    cairo_move_to(cr, 28, 3.5);
    cairo_line_to(cr, kBackdropWidth - 28, 3.5);
    stroke(cr, kWhite, 1.5, 0.22);
    setColour(cr, hex(0xe5ddd5));
    centredText(cr, "BUS STATION", kBackdropWidth / 2, 17, 15, 300, true);
    // The sockets the buttons sit in; empty ones belong to levels passed or not yet in reach.
    for (const Rect& r : kButtonRects) {
        roundedRect(cr, r.left - kBackdropCorner.x - 3, r.top - kBackdropCorner.y - 3, r.right - r.left + 6,
                    r.bottom - r.top + 6, 13);
        setColour(cr, panel::glass, 0.8);
        cairo_fill_preserve(cr);
        stroke(cr, hex(0x5b6372), 1.2);
    }
    cairo_move_to(cr, 24, kBackdropHeight - 8);
    cairo_line_to(cr, kBackdropWidth - 24, kBackdropHeight - 8);
    stroke(cr, palette::uiAmber, 2.0, 0.75);
}

void paintStationMenuNightShade(cairo_t* cr) {
    blackShade(cr, backdropShape);
}

void paintStationLevelPicture(cairo_t* cr, int frame) { levelPicture(cr, frame / 2 + 1, frame % 2 == 1); }

void paintStationButton(cairo_t* cr, int frame) {
    if (frame == 0) return removeButton(cr);
    upgradeButton(cr, frame + 1);
}

}  // namespace qv::art
