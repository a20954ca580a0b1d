// The achievements' pictures: the notice of each achievement (a medal with its pictogram and the button that
// acknowledges it; the game writes the title and the reward beside the medal), the night shade notices share
// with the upload error box, the achievements panel with its two lists and its upload button, a row's medal,
// and the box that says an upload failed.
#include <array>
#include <cmath>

#include "art/painters.h"
#include "art/panel_style.h"
#include "art/style.h"

namespace qv::art {
namespace {

const Rgb kWhite = hex(0xffffff);
const Rgb kRed = hex(0xd8342c);
const Rgb kTrim = palette::gold;

// A notice or a box, 360 x 250: its body, and its button painted over the acknowledge area
// (444, 482)-(596, 554) of the screen, as the notice is centred on (512, 465).
constexpr double kBoxW = 360;
constexpr double kBoxH = 250;
constexpr double kButtonLeft = 112;
constexpr double kButtonTop = 142;
constexpr double kButtonW = 152;
constexpr double kButtonH = 72;
constexpr Vec kMedal{72, 100};  // the game writes the title and the reward right of it, from x 130

// The panel, 880 x 392, drawn from its top-left corner at (72, 360).
constexpr double kPanelW = 880;
constexpr double kPanelH = 392;
constexpr double kHeaderBottom = 50;
constexpr double kFirstRow = 72;  // the middle of the first row, as the game writes it
constexpr double kRowStep = 27;
constexpr int kRows = 10;
constexpr double kLeftListLeft = 16;
constexpr double kLeftListRight = 452;
constexpr double kRightListLeft = 468;
constexpr double kRightListRight = 866;
constexpr double kUploadLeft = 644;
constexpr double kUploadTop = 348;
constexpr double kUploadW = 218;
constexpr double kUploadH = 34;

void boxShape(cairo_t* cr) { roundedRect(cr, 8, 8, kBoxW - 16, kBoxH - 22, 20); }
void panelShape(cairo_t* cr) { roundedRect(cr, 4, 4, kPanelW - 8, kPanelH - 10, 22); }

// A console body with a soft shadow and a trim of `rim` just inside its edge.
void consoleBox(cairo_t* cr, Rgb rim) {
    softShadow(cr, boxShape, 1.5);
    outlinedFace(cr, boxShape, 8, panel::consoleTop, kBoxH - 14, panel::consoleBottom);
    roundedRect(cr, 14, 14, kBoxW - 28, kBoxH - 34, 15);
    stroke(cr, rim, 2.0, 0.8);
}

// An amber button's body with its drop shadow, `drop` below it.
void amberButton(cairo_t* cr, double left, double top, double w, double h, double radius, double drop, double rim) {
    roundedRect(cr, left + 2, top + drop, w, h, radius);
    setColour(cr, hex(0x000000), 0.35);
    cairo_fill(cr);
    roundedRect(cr, left, top, w, h, radius);
    verticalGradient(cr, top, scaled(palette::uiAmber, 1.15), top + h, scaled(palette::uiAmber, 0.72));
    cairo_fill_preserve(cr);
    stroke(cr, palette::ink, rim);
}

// The button every notice and box has, in amber, with its word.
void okButton(cairo_t* cr, const char* word) {
    amberButton(cr, kButtonLeft, kButtonTop, kButtonW, kButtonH, 18, 4, 2.4);
    roundedRect(cr, kButtonLeft + 4, kButtonTop + 4, kButtonW - 8, kButtonH / 2 - 4, 14);
    setColour(cr, kWhite, 0.18);
    cairo_fill(cr);
    setColour(cr, palette::ink);
    centredText(cr, word, kButtonLeft + kButtonW / 2, kButtonTop + kButtonH / 2 + 1, 28, kButtonW - 20, true);
    cairo_new_path(cr);
}

// A gold medal on a blue ribbon.
void medal(cairo_t* cr, Vec c, double r) {
    constexpr double kRibbonTop = 1.1;  // radii above the centre, clear of a title above the medal
    polygon(cr, {{c.x - r * 0.7, c.y - r * kRibbonTop}, {c.x - r * 0.15, c.y - r * kRibbonTop},
                 {c.x + r * 0.25, c.y - r * 0.5}, {c.x - r * 0.3, c.y - r * 0.5}});
    fillOutlined(cr, palette::uiBlue, 1.2);
    polygon(cr, {{c.x + r * 0.7, c.y - r * kRibbonTop}, {c.x + r * 0.15, c.y - r * kRibbonTop},
                 {c.x - r * 0.25, c.y - r * 0.5}, {c.x + r * 0.3, c.y - r * 0.5}});
    fillOutlined(cr, scaled(palette::uiBlue, 1.25), 1.2);
    circlePath(cr, c, r);
    cairo_pattern_t* face = cairo_pattern_create_radial(c.x - r * 0.35, c.y - r * 0.4, r * 0.1, c.x, c.y, r);
    const Rgb bright = scaled(kTrim, 1.25), deep = scaled(kTrim, 0.68);
    cairo_pattern_add_color_stop_rgb(face, 0, bright.r, bright.g, bright.b);
    cairo_pattern_add_color_stop_rgb(face, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    stroke(cr, outlineFor(kTrim), 1.6);
    circlePath(cr, c, r * 0.78);
    stroke(cr, scaled(kTrim, 0.6), 1.2);
}

// A bus seen from the side, about 30 wide, around (0, 0).
void busPictogram(cairo_t* cr) {
    roundedRect(cr, -15, -10, 30, 18, 4);
    fillOutlined(cr, hex(0xf2f4f7), 1.4);
    for (int k = 0; k < 3; ++k) cairo_rectangle(cr, -12 + k * 8.5, -7, 6.5, 6.5);
    setColour(cr, hex(0x7fb2dc));
    cairo_fill(cr);
    cairo_rectangle(cr, -15, 2, 30, 2.5);
    setColour(cr, palette::uiBlue);
    cairo_fill(cr);
    for (const double x : {-8.0, 8.0}) {
        circlePath(cr, {x, 9}, 3.6);
        fillOutlined(cr, palette::ink, 1.0);
    }
}

// What achievement 1..10 stands for, inside its medal: the fuel kind's badge, the days lasted, the fleet's size.
void pictogram(cairo_t* cr, int achievement) {
    constexpr std::array<const char*, 3> kDays{"10", "20", "50"};
    constexpr std::array<const char*, 3> kBuses{"5", "10", "15"};
    const Vec c = kMedal;
    if (achievement <= 4) return fuelBadgeAt(cr, achievement, c, 1.35);
    setColour(cr, scaled(kTrim, 0.42));
    if (achievement <= 7) {
        centredText(cr, kDays[static_cast<std::size_t>(achievement - 5)], c.x, c.y - 5, 24, 44, true);
        cairo_new_path(cr);
        centredText(cr, "DAYS", c.x, c.y + 15, 10, 40, true);
        cairo_new_path(cr);
        return;
    }
    centredText(cr, kBuses[static_cast<std::size_t>(achievement - 8)], c.x, c.y - 9, 20, 40, true);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y + 12);
    cairo_scale(cr, 0.8, 0.8);
    busPictogram(cr);
    cairo_restore(cr);
}

// The dark windows the two lists are written on, one stripe for every other row.
void listWindow(cairo_t* cr, double left, double right) {
    const double top = kFirstRow - kRowStep / 2 - 4;
    recessedWindow(cr, left, top, right - left, kRowStep * kRows + 8);
    for (int row = 1; row < kRows; row += 2) {
        cairo_rectangle(cr, left + 3, kFirstRow - kRowStep / 2 + row * kRowStep, right - left - 6, kRowStep);
        setColour(cr, kWhite, 0.05);
        cairo_fill(cr);
    }
}

void uploadButton(cairo_t* cr) {
    amberButton(cr, kUploadLeft, kUploadTop, kUploadW, kUploadH, 12, 3, 2.0);
    // An arrow up out of a tray: the money goes up to the board.
    const double ax = kUploadLeft + 24, ay = kUploadTop + kUploadH / 2;
    polygon(cr, {{ax, ay - 11}, {ax + 8, ay - 2}, {ax + 3, ay - 2}, {ax + 3, ay + 5}, {ax - 3, ay + 5},
                 {ax - 3, ay - 2}, {ax - 8, ay - 2}});
    setColour(cr, palette::ink);
    cairo_fill(cr);
    cairo_move_to(cr, ax - 10, ay + 5);
    cairo_line_to(cr, ax - 10, ay + 10);
    cairo_line_to(cr, ax + 10, ay + 10);
    cairo_line_to(cr, ax + 10, ay + 5);
    stroke(cr, palette::ink, 2.2);
    setColour(cr, palette::ink);
    centredText(cr, "Upload my money", kUploadLeft + kUploadW / 2 + 14, ay + 1, 16, kUploadW - 56, true);
    cairo_new_path(cr);
}

}  // namespace

void paintAchievementNotice(cairo_t* cr, int frame) {
    consoleBox(cr, kTrim);
    setColour(cr, kTrim);
    centredText(cr, "Achievement won!", kBoxW / 2, 38, 22, kBoxW - 60, true);
    cairo_new_path(cr);
    medal(cr, kMedal, 36);
    pictogram(cr, frame + 1);
    okButton(cr, "OK");
}

void paintNoticeShade(cairo_t* cr) { blackShade(cr, boxShape); }

void paintUploadFailed(cairo_t* cr) {
    consoleBox(cr, kRed);
    setColour(cr, kRed);
    centredText(cr, "Upload failed", kBoxW / 2, 38, 22, kBoxW - 60, true);
    cairo_new_path(cr);
    circlePath(cr, {60, 98}, 26);
    fillOutlined(cr, kRed, 1.6);
    setColour(cr, kWhite);
    centredText(cr, "!", 60, 98, 34, 30, true);
    cairo_new_path(cr);
    setColour(cr, palette::cream);
    constexpr std::array<const char*, 3> kLines{"There was an error", "uploading your scores.", "Please try again!"};
    for (std::size_t k = 0; k < kLines.size(); ++k)
        leftText(cr, kLines[k], 104, 80 + 22 * static_cast<double>(k), 17, k == 2);
    okButton(cr, "OK");
}

void paintAchievementsPanel(cairo_t* cr) {
    softShadow(cr, panelShape, 1.5);
    outlinedFace(cr, panelShape, 4, panel::consoleTop, kPanelH - 6, panel::consoleBottom);
    cairo_move_to(cr, 26, kHeaderBottom);
    cairo_line_to(cr, kPanelW - 26, kHeaderBottom);
    stroke(cr, palette::uiAmber, 2.0, 0.75);
    setColour(cr, palette::cream);
    leftText(cr, "Achievements", kLeftListLeft + 8, 35, 22, true);
    leftText(cr, "Most money: the top ten", kRightListLeft + 8, 35, 22, true);
    listWindow(cr, kLeftListLeft, kLeftListRight);
    listWindow(cr, kRightListLeft, kRightListRight);
    setColour(cr, hex(0xa8b0c0));
    leftText(cr, "A reward is paid once in every game you start.", kLeftListLeft + 8, kUploadTop + 23, 14, false);
    uploadButton(cr);
}

void paintAchievementsPanelShade(cairo_t* cr) {
    blackShade(cr, panelShape);
    beginBacklitGlass(cr);
    const double top = kFirstRow - kRowStep / 2 - 4;
    for (const auto& [left, right] : {std::pair{kLeftListLeft, kLeftListRight}, std::pair{kRightListLeft, kRightListRight}})
        roundedRect(cr, left, top, right - left, kRowStep * kRows + 8, 6);
    cairo_fill(cr);
}

void paintAchievementMedal(cairo_t* cr, int frame) {
    const Vec c{12, 12};
    if (frame == 1) {
        circlePath(cr, c, 9.5);
        fillOutlined(cr, kTrim, 1.4);
        polygon(cr, {{12, 5}, {14, 10}, {19, 10.5}, {15, 14}, {16.5, 19}, {12, 16}, {7.5, 19}, {9, 14}, {5, 10.5},
                     {10, 10}});
        setColour(cr, scaled(kTrim, 0.55));
        cairo_fill(cr);
        return;
    }
    circlePath(cr, c, 9.5);
    stroke(cr, hex(0x8a92a2), 2.0);
}

}  // namespace qv::art
