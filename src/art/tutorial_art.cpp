// The cards the MainMenu shows where the help cards stand: the tutorial's eight pages, each with a picture,
// a title and three lines for mouse or for touch; its close control; the new-game confirmation and the notice
// that an old save could not be moved aside.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/painters.h"
#include "art/panel_style.h"
#include "art/style.h"

namespace qv::art {
namespace {

// Dark ink for card text, picture outlines and, with an alpha, the soft shadows.
const Rgb kInk = hex(0x1d2533);
// Marks the cards that warn or delete: their rim and title take this red, where a tutorial page
// takes palette::uiBlue.
const Rgb kRed = hex(0xd8342c);

// The space a card has for its shadow as well as its paper: the paper ends at (443, 122) and the
// shadow at (445, 125), so both stay inside 446 by 125.
constexpr double kCardW = 446;
constexpr double kCardH = 125;
// Also the offset between the two sets of wording: a frame below 8 shows the touch lines, a frame
// from 8 up the mouse lines of page frame % 8.
constexpr int kPages = 8;
constexpr double kPageTextSize = 15;    // the size of a card's lines when they all fit
// Text starts at x = 122, so a line that uses the full width ends at 430, 13 short of the paper's
// right edge at 443.
constexpr double kPageTextWidth = 308;  // the width they must fit in, right of the picture

// One page's words. The title serves both kinds of input; the three lines are broken by hand, as
// nothing here wraps text, and a line that is too long makes the whole page's text smaller.
struct Page {
    const char* title;
    std::array<const char*, 3> mobile;
    std::array<const char*, 3> desktop;
};

// The whole loop of the game, in the order a new player meets it.
constexpr std::array<Page, kPages> kPagesText{{
    {"Welcome to Quintavel!",
     {"Drag the map with a finger, pinch to", "zoom. The pause button stops time.", "Tap this page to read on."},
     {"Drag the map, turn the wheel to zoom.", "Space pauses and 1, 2, 3 set the speed.", "Click this page to read on."}},
    {"Lay roads",
     {"Switch on the road tool at the top right", "and tap free land to lay road. Join the", "garage and fuel station to your roads."},
     {"Switch on the road tool at the top right", "and left click free land to lay road. Join", "the garage and the fuel station to them."}},
    {"Place bus stations",
     {"With the station tool, tap a straight", "road beside free land. Houses around", "a station bring passengers; up to 30."},
     {"With the station tool, click a straight", "road beside free land. Houses around", "a station bring passengers; up to 30."}},
    {"Buy a bus",
     {"Hold the garage to open it, tap a free", "stand and buy one of eight models in", "its shop. The bus waits in that stand."},
     {"Right click the garage, click a free", "stand and buy one of eight models in", "its shop. The bus waits in that stand."}},
    {"Give it a route",
     {"Pick the bus's stand, press Add route,", "tap each station on its own road cell", "(up to eight), then press Close editor."},
     {"Pick the bus's stand, press Add route,", "click each station on its own road cell", "(up to eight), then press Close editor."}},
    {"Start the engine",
     {"Press Engine start: the bus drives its", "route and earns fares. Red crosses mark", "stops that no road leads to."},
     {"Press Engine start: the bus drives its", "route and earns fares. Red crosses mark", "stops that no road leads to."}},
    {"Fuel and service",
     {"A bus refuels only if a road leads to the", "fuel station; buy fuel there. Send worn", "buses for service from their panel."},
     {"A bus refuels only if a road leads to the", "fuel station; buy fuel there. Send worn", "buses for service from their panel."}},
    {"Grow your company",
     {"Warnings on the left lead to buses in", "trouble. Upgrade busy stations, mend", "cracks. Good luck! Tap to close."},
     {"Warnings on the left lead to buses in", "trouble. Upgrade busy stations, mend", "cracks. Good luck! Click to close."}},
}};

// The card every one of these shows: cream paper with a blue rim and a soft shadow.
void card(cairo_t* cr, Rgb rim) {
    // The shadow goes down first, 2 right of and 3 below the paper, so only a sliver shows at the
    // right and bottom once the paper covers it.
    roundedRect(cr, 5, 6, kCardW - 6, kCardH - 6, 18);
    setColour(cr, kInk, 0.3);
    cairo_fill(cr);
    roundedRect(cr, 3, 3, kCardW - 6, kCardH - 6, 18);
    cairo_pattern_t* paper = cairo_pattern_create_linear(0, 3, 0, kCardH - 3);
    cairo_pattern_add_color_stop_rgb(paper, 0, 0.99, 0.98, 0.94);
    cairo_pattern_add_color_stop_rgb(paper, 1, 0.93, 0.9, 0.82);
    cairo_set_source(cr, paper);
    // The path is kept so that the rim follows exactly the paper's edge.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(paper);
    stroke(cr, rim, 3);
}

// The font size at which every line fits the width, at most `size`.
double fittingSize(cairo_t* cr, const std::array<const char*, 3>& lines, double size, double maxWidth) {
    // Extents depend on the font selected in the context, so face and size are set before
    // measuring. They stay set afterwards.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    double fitting = size;
    for (const char* line : lines) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, line, &ext);
        if (ext.x_advance > maxWidth) fitting = std::min(fitting, size * maxWidth / ext.x_advance);
    }
    return fitting;
}

// The size a title is painted at: 22 where it ends short of the tutorial's close control, which stands over
// the card's top right corner (from 401 in), smaller where it would reach under it.
double titleSize(cairo_t* cr, const char* title) {
    // These leave 401 - 6 - 122 = 273 units for the title. One that is 300 wide at size 22 is
    // painted at 22 * 273 / 300, about 20. kLeft must match the x that cardText gives the title.
    constexpr double kSize = 22, kLeft = 122, kCloseLeft = 401, kGap = 6;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, kSize);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, title, &ext);
    const double room = kCloseLeft - kGap - kLeft;
    // Bearing plus width is where the ink ends, measured from the text's start; the advance would
    // also count the blank space after the last letter.
    return ext.x_bearing + ext.width > room ? kSize * room / (ext.x_bearing + ext.width) : kSize;
}

// A title with a rule under it and three lines in one size, right of the picture.
void cardText(cairo_t* cr, const char* title, const std::array<const char*, 3>& lines, Rgb titleColour) {
    setColour(cr, titleColour);
    leftText(cr, title, 122, 38, titleSize(cr, title), true);
    cairo_move_to(cr, 122, 47);
    cairo_line_to(cr, 425, 47);
    setColour(cr, palette::uiBlue, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    setColour(cr, kInk);
    // One size for all three lines: a single long line shrinks its neighbours too, so the block
    // looks even. The lines stay 21 apart (70, 91, 112) whatever the size.
    const double size = fittingSize(cr, lines, kPageTextSize, kPageTextWidth);
    for (std::size_t k = 0; k < lines.size(); ++k)
        leftText(cr, lines[k], 122, 70 + 21 * static_cast<double>(k), size, false);
}

// A bold character or number centred on its point; no path is left behind for the next shape.
void label(cairo_t* cr, const char* text, double x, double y, double size) {
    // The caller sets the colour first, since a label takes none of its own.
    centredText(cr, text, x, y, size, size * 2, true);
    // Showing text leaves a current point, and cairo_arc would draw a straight line from it to the
    // start of the next circle.
    cairo_new_path(cr);
}

// The picture's round frame at the left of a card.
void pictureDisc(cairo_t* cr) {
    // The circle reaches from y = 16 to y = 100, the same span as the gradient below, which runs
    // from sky blue to grass green.
    cairo_arc(cr, 62, 58, 42, 0, 2 * M_PI);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 16, 0, 100);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.78, 0.89, 0.97);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.6, 0.8, 0.5);
    cairo_set_source(cr, sky);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sky);
    stroke(cr, palette::uiBlue, 2.5);
}

// Pictures, drawn around (0, 0) in a box about 60 units wide.
void groundDiamond(cairo_t* cr, double w, Rgb c) {
    // w is half the width; the height is half the full width, so w = 28 gives a tile 56 wide and
    // 28 high.
    polygon(cr, {{-w, 0}, {0, -w / 2}, {w, 0}, {0, w / 2}});
    fillOutlined(cr, c, 1.4);
}

// At angle 0 the arrow points right, its tip 6 ahead of (x, y); positive angles turn it clockwise,
// as y grows downwards. Save and restore keep the turn from reaching later shapes.
void arrowHead(cairo_t* cr, double x, double y, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    polygon(cr, {{6, 0}, {-4, -5}, {-4, 5}});
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_restore(cr);
}

void moveMapPicture(cairo_t* cr) {
    groundDiamond(cr, 28, palette::grass);
    for (int k = 0; k < 4; ++k) {
        // The diagonals, 45, 135, 225 and 315 degrees, placed on a flattened ellipse. The first
        // arrow lands near (17, 12.7), and the same angle turns it outwards.
        const double a = k * M_PI / 2 + M_PI / 4;
        arrowHead(cr, 24 * std::cos(a), 18 * std::sin(a), a);
    }
}

void roadPicture(cairo_t* cr) {
    groundDiamond(cr, 30, palette::grass);
    polygon(cr, {{-24, -4}, {-12, -10}, {24, 8}, {12, 14}});
    fillOutlined(cr, palette::asphalt, 1.2);
    // The dashes start at x = -14, -1 and 12 and drop half a unit for each unit across, the slope
    // of the road's long edges. They gather in one path for a single stroke.
    for (int k = 0; k < 3; ++k) {
        const double t = -14 + k * 13;
        cairo_move_to(cr, t, t * 0.5 + 1);
        cairo_line_to(cr, t + 6, (t + 6) * 0.5 + 1);
    }
    stroke(cr, palette::marking, 1.6);
}

void stationPicture(cairo_t* cr) {
    groundDiamond(cr, 30, palette::paving);
    cairo_move_to(cr, -6, 16);
    cairo_line_to(cr, -6, -14);
    stroke(cr, kInk, 3);
    // The sign covers y from -27 to -9, so it hides the pole's upper end at -14.
    cairo_arc(cr, -6, -18, 9, 0, 2 * M_PI);
    fillOutlined(cr, hex(0xf6c643), 1.6);
    setColour(cr, hex(0x2d7a3a));
    label(cr, "H", -6, -18, 11);
    // Waiting passengers as three dots, each 7 further right and 2 higher than the one before.
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, 8 + k * 7, 6 - k * 2, 3, 0, 2 * M_PI);
        fillOutlined(cr, hex(0xe07a5f), 1.0);
    }
}

// (x, y) is the middle of the body without its wheels: the body reaches 10 below y, the wheels
// 14.6. The garage and engine pictures share it.
void busBody(cairo_t* cr, double x, double y) {
    roundedRect(cr, x - 18, y - 10, 36, 20, 4);
    fillOutlined(cr, hex(0xf2f4f7), 1.6);
    for (int k = 0; k < 3; ++k) cairo_rectangle(cr, x - 14 + k * 10, y - 7, 7, 6);
    setColour(cr, palette::glass);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 18, y + 2, 36, 2.5);
    setColour(cr, palette::uiBlue);
    cairo_fill(cr);
    for (const double dx : {-10.0, 10.0}) {
        cairo_arc(cr, x + dx, y + 11, 3.6, 0, 2 * M_PI);
        fillOutlined(cr, kInk, 1.0);
    }
}

void garagePicture(cairo_t* cr) {
    polygon(cr, {{-26, -6}, {0, -24}, {26, -6}, {26, 22}, {-26, 22}});
    fillOutlined(cr, hex(0xc9b79c), 1.6);
    cairo_rectangle(cr, -17, 0, 34, 22);
    fillOutlined(cr, hex(0x8a8f99), 1.2);
    // Painted after the door and slightly wider than it, so the bus seems to stand in front. Its
    // roof is at y = 0, which leaves the gable free for the dollar sign.
    busBody(cr, 0, 10);
    setColour(cr, hex(0x2d9a4a));
    label(cr, "$", 0, -10, 14);
}

void routePicture(cairo_t* cr) {
    const std::array<Vec, 3> stops{{{-20, 14}, {2, -16}, {22, 10}}};
    // The route is laid before the signs, so that they cover the line where they overlap it.
    cairo_move_to(cr, stops[0].x, stops[0].y);
    for (const Vec& s : stops) cairo_line_to(cr, s.x, s.y);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, palette::uiBlue, 2.4);
    // Dashes are part of the context's state; without this reset the outlines of the signs below
    // would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (std::size_t k = 0; k < stops.size(); ++k) {
        cairo_arc(cr, stops[k].x, stops[k].y - 8, 7.5, 0, 2 * M_PI);
        fillOutlined(cr, kRed, 1.4);
        setColour(cr, hex(0xffffff));
        // Stops are numbered from 1, in the order the line visits them. The sign stands 8 above
        // its point on the route.
        label(cr, std::to_string(k + 1).c_str(), stops[k].x, stops[k].y - 8, 10);
    }
}

void enginePicture(cairo_t* cr) {
    busBody(cr, 4, 4);
    // Speed lines at the left, ending at x = -18, just short of the bus's rear edge at -14, so the
    // bus seems to drive right.
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, -30, -4 + k * 6);
        cairo_line_to(cr, -18, -4 + k * 6);
    }
    stroke(cr, palette::uiBlue, 2);
    cairo_arc(cr, 18, -20, 8, 0, 2 * M_PI);
    fillOutlined(cr, palette::gold, 1.2);
    setColour(cr, kInk);
    label(cr, "$", 18, -20, 10);
}

void fuelPicture(cairo_t* cr) {
    roundedRect(cr, -22, -20, 22, 40, 3);
    fillOutlined(cr, kRed, 1.6);
    cairo_rectangle(cr, -18, -15, 14, 10);
    fillOutlined(cr, hex(0xffffff), 1.0);
    cairo_move_to(cr, 0, -10);
    cairo_curve_to(cr, 10, -10, 10, 4, 4, 8);
    stroke(cr, kInk, 2.4);
    // A spanner for the service.
    cairo_save(cr);
    // From here the spanner is drawn upright around its own origin; the turn of -45 degrees tips
    // its head to the upper left.
    cairo_translate(cr, 14, 2);
    cairo_rotate(cr, -M_PI / 4);
    roundedRect(cr, -3, -2, 6, 22, 3);
    fillOutlined(cr, hex(0xd7dbe2), 1.4);
    cairo_arc(cr, 0, -6, 7, 0, 2 * M_PI);
    fillOutlined(cr, hex(0xd7dbe2), 1.4);
    // The jaw's opening is a pale rectangle painted over the head, not a real hole, so it must
    // come after the head.
    cairo_rectangle(cr, -2.5, -14, 5, 8);
    setColour(cr, hex(0xeef3f8));
    cairo_fill(cr);
    cairo_restore(cr);
}

void growPicture(cairo_t* cr) {
    for (int k = 0; k < 3; ++k) {
        // Bars 12, 22 and 32 high, all standing on y = 20; the tallest, last one is amber.
        const double h = 12 + k * 10;
        cairo_rectangle(cr, -24 + k * 14, 20 - h, 11, h);
        fillOutlined(cr, k == 2 ? palette::uiAmber : palette::uiBlue, 1.2);
    }
    cairo_move_to(cr, -22, 0);
    cairo_line_to(cr, 14, -20);
    stroke(cr, hex(0x2d9a4a), 3);
    // The line climbs 20 over 36 across, an angle of about -0.51, so -0.5 keeps the head in line
    // with it.
    arrowHead(cr, 16, -21, -0.5);
}

void picture(cairo_t* cr, int page) {
    pictureDisc(cr);
    cairo_save(cr);
    // Moves the pictures' (0, 0) to 2 below the disc's centre. The restore below undoes this
    // before the dots and text, which use card coordinates.
    cairo_translate(cr, 62, 60);
    switch (page) {
        case 0: moveMapPicture(cr); break;
        case 1: roadPicture(cr); break;
        case 2: stationPicture(cr); break;
        case 3: garagePicture(cr); break;
        case 4: routePicture(cr); break;
        case 5: enginePicture(cr); break;
        case 6: fuelPicture(cr); break;
        // Page 7, the last; a page added to kPagesText needs a case of its own, or it shows this
        // picture.
        default: growPicture(cr); break;
    }
    cairo_restore(cr);
}

// Where the reader is: one dot a page under the picture, the current one filled.
void pageDots(cairo_t* cr, int page) {
    for (int k = 0; k < kPages; ++k) {
        cairo_new_path(cr);
        // Centres run from x = 30 to 93, 9 apart, in the strip between the disc's foot at 100 and
        // the paper's edge at 122.
        cairo_arc(cr, 30 + k * 9, 111, 3, 0, 2 * M_PI);
        if (k == page) {
            setColour(cr, palette::uiBlue);
            cairo_fill(cr);
        } else {
            stroke(cr, palette::uiBlue, 1.2);
        }
    }
}

}  // namespace

// Gives the size that the lines of a tutorial frame get, without painting them: it uses the same
// fittingSize and limits as cardText. The result is 15 when all three lines fit, less otherwise.
double tutorialTextSize(int frame) {
    // Measuring needs a context but no room to draw, so one pixel is enough. Context and surface
    // are both released before returning.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    const Page& text = kPagesText[static_cast<std::size_t>(frame % kPages)];
    const double size = fittingSize(cr, frame >= kPages ? text.desktop : text.mobile, kPageTextSize, kPageTextWidth);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return size;
}

// Frames 0 to 7 are the touch pages and 8 to 15 the mouse pages, so frame 11 is page 3, "Buy a
// bus", in its mouse wording. A negative frame would index outside the array. The card comes first
// because it lies under everything else.
void paintTutorialPage(cairo_t* cr, int frame) {
    const int page = frame % kPages;
    const Page& text = kPagesText[static_cast<std::size_t>(page)];
    card(cr, palette::uiBlue);
    picture(cr, page);
    pageDots(cr, page);
    cardText(cr, text.title, frame >= kPages ? text.desktop : text.mobile, palette::uiBlue);
}

void paintSmallClose(cairo_t* cr) {
    // The same disc one unit lower serves as a shadow, peeping out below the red one.
    cairo_arc(cr, 24, 25, 18, 0, 2 * M_PI);
    setColour(cr, kInk, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, 24, 24, 18, 0, 2 * M_PI);
    fillOutlined(cr, kRed, 2.0);
    // Both strokes of the cross sit in one path, each 7 either way from the centre (24, 24).
    cairo_move_to(cr, 17, 17);
    cairo_line_to(cr, 31, 31);
    cairo_move_to(cr, 31, 17);
    cairo_line_to(cr, 17, 31);
    stroke(cr, hex(0xffffff), 3.5);
}

void paintNewGameCard(cairo_t* cr, int frame) {
    // Frames count differently here than for the tutorial: 1 is the mouse wording and any other
    // value the touch wording. Only the middle line changes.
    const bool desktop = frame == 1;
    card(cr, kRed);
    pictureDisc(cr);
    cairo_save(cr);
    cairo_translate(cr, 62, 58);
    // A sheet of paper with its top right corner cut off, and on it a green plus centred at (0,
    // 3).
    polygon(cr, {{-16, -22}, {8, -22}, {16, -14}, {16, 22}, {-16, 22}});
    fillOutlined(cr, hex(0xffffff), 1.6);
    cairo_move_to(cr, 0, -8);
    cairo_line_to(cr, 0, 14);
    cairo_move_to(cr, -11, 3);
    cairo_line_to(cr, 11, 3);
    stroke(cr, hex(0x2d9a4a), 4.5);
    cairo_restore(cr);
    cardText(cr, "Start a new game?",
             {"This deletes your saved company for good.",
              desktop ? "Right click this card to start afresh," : "Hold this card to start afresh,",
              "or press the new game button to go back."},
             kRed);
}

namespace {
// A red card with an exclamation mark: something the player should know went wrong.
void warningCard(cairo_t* cr, const char* title, const std::array<const char*, 3>& lines) {
    card(cr, kRed);
    pictureDisc(cr);
    // Radius 26 inside the frame's 42 leaves a ring of the background visible around the sign.
    cairo_arc(cr, 62, 58, 26, 0, 2 * M_PI);
    fillOutlined(cr, kRed, 1.6);
    setColour(cr, hex(0xffffff));
    label(cr, "!", 62, 58, 34);
    cardText(cr, title, lines, kRed);
}
}  // namespace

// These notices are fixed text and check nothing themselves. Their promises, such as the game
// going on as it was, have to stay true of the code that saves.
void paintNewGameFailed(cairo_t* cr) {
    warningCard(cr, "No new game",
                {"The old save could not be moved into", "previous/, so your game goes on as it was.",
                 "Check the save folder and try again."});
}

void paintSaveFailed(cairo_t* cr) {
    warningCard(cr, "Not saved",
                {"The game could not be written to the save", "folder. Your last save is kept and the",
                 "game goes on; it tries again soon."});
}

// The wording names the .damaged ending the player will look for, so a change to that ending must
// be made here too.
void paintSaveDamaged(cairo_t* cr) {
    warningCard(cr, "Save moved aside",
                {"The saved game could not be read. Its files", "were renamed to .damaged in the save",
                 "folder, and a new game has started."});
}

}  // namespace qv::art
