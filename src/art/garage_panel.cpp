// The garage panel: the workshop board that slides up from the bottom of the screen and its night shade, the
// stands, the plate and controls of a stand's bus, the model labels, the shop's entries, the buy mark and the
// full-fleet notice. The board is painted in its own pixels: 924 x 620, drawn from screen x 86, so it keeps
// clear of the side buttons but for the socket of the close control at its top right; the garage writes the
// names, prices and stand labels over the pictures as text.
#include <array>
#include <cmath>

#include "art/painters.h"
#include "art/panel_style.h"
#include "art/style.h"

namespace qv::art {
namespace {

const Rgb kBoard = hex(0xefe5cf);       // the board's warm paper face; the stand labels' brown reads on it
const Rgb kBoardShade = hex(0xdccfb2);
const Rgb kHeader = hex(0x2f3848);      // the dark band along the top, as the bus panel's console
const Rgb kHeaderLow = hex(0x1c222d);
const Rgb kConcrete = hex(0xb9b4a8);
const Rgb kConcreteDark = hex(0x8f8a80);
const Rgb kHazard = hex(0xf2c232);
const Rgb kGreen = hex(0x2f9e52);
const Rgb kRed = hex(0xd04a3a);
const Rgb kWhite = hex(0xffffff);

// A raised rounded plate with a soft shadow, filled with a gradient from `top` to `bottom`.
void plate(cairo_t* cr, double x, double y, double w, double h, double r, Rgb top, Rgb bottom) {
    roundedRect(cr, x + 1.5, y + 2.5, w, h, r);
    setColour(cr, hex(0x000000), 0.28);
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, r);
    verticalGradient(cr, y, top, y + h, bottom);
    cairo_fill_preserve(cr);
    stroke(cr, outlineFor(bottom), 1.6);
    cairo_move_to(cr, x + r, y + 1.5);
    cairo_line_to(cr, x + w - r, y + 1.5);
    stroke(cr, kWhite, 1.2, 0.35);
}

// A bus of the map, as its day picture shows it heading down-left, centred on (x, y) at the given size.
void busPicture(cairo_t* cr, int model, double x, double y, double scale) {
    constexpr double kOriginX = 87, kOriginY = 61.5;  // the bus pictures' origin
    cairo_save(cr);
    cairo_translate(cr, x - kOriginX * scale, y - kOriginY * scale);
    cairo_scale(cr, scale, scale);
    paintBus(cr, model, 3, false);
    cairo_restore(cr);
}

// The board from screen x 90 to 934, and the round ear at its top right that holds the close control.
constexpr double kBoardRight = 848;
constexpr Vec kCloseSocket{867, 50};
constexpr double kSocketRadius = 50;
// The dark band along the top holds the title, the close control and the stand labels.
constexpr double kBandBottom = 106;

void boardShape(cairo_t* cr) {
    roundedRect(cr, 4, 6, kBoardRight - 4, 640, 26);
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCloseSocket.x, kCloseSocket.y, kSocketRadius, 0, 2 * M_PI);
}

// A small route: three pins joined by a dashed road, drawn inside a control's face.
void routeSketch(cairo_t* cr, double x, double y, Rgb ink) {
    cairo_move_to(cr, x - 26, y + 8);
    cairo_curve_to(cr, x - 12, y - 14, x + 4, y + 16, x + 22, y - 8);
    const std::array<double, 2> dash{4, 3};
    cairo_set_dash(cr, dash.data(), 2, 0);
    stroke(cr, ink, 2.4);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (const Vec p : {Vec{x - 26, y + 8}, Vec{x - 3, y + 3}, Vec{x + 22, y - 8}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x, p.y, 4.2, 0, 2 * M_PI);
        setColour(cr, palette::uiAmber);
        cairo_fill_preserve(cr);
        stroke(cr, ink, 1.2);
    }
}

// A round badge at (x, y) with a plus or a cross.
void badge(cairo_t* cr, double x, double y, Rgb fill, bool cross) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    stroke(cr, kWhite, 1.6);
    const double a = cross ? 4.2 : 5.5;
    if (cross) {
        cairo_move_to(cr, x - a, y - a);
        cairo_line_to(cr, x + a, y + a);
        cairo_move_to(cr, x + a, y - a);
        cairo_line_to(cr, x - a, y + a);
    } else {
        cairo_move_to(cr, x - a, y);
        cairo_line_to(cr, x + a, y);
        cairo_move_to(cr, x, y - a);
        cairo_line_to(cr, x, y + a);
    }
    stroke(cr, kWhite, 2.6);
}

// The caption along a control's bottom edge.
void caption(cairo_t* cr, const char* words, double x, double y, double width, Rgb ink) {
    setColour(cr, ink);
    centredText(cr, words, x, y, 12, width, true);
}

// A control button covering its whole image, with a pressed-in face while `lit`.
void controlFace(cairo_t* cr, double w, double h, bool lit) {
    const Rgb top = lit ? hex(0xffd77a) : hex(0xfaf5ea);
    const Rgb bottom = lit ? hex(0xf0a63a) : hex(0xd9cdb4);
    plate(cr, 2, 2, w - 5, h - 6, 12, top, bottom);
}

void ignitionKey(cairo_t* cr, double x, double y) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 17, 0, 2 * M_PI);
    setColour(cr, hex(0x3a3f4b));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x1c2029), 1.4);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 12, -M_PI * 1.15, -M_PI * 0.05);
    stroke(cr, kGreen, 2.4);
    // The key turned to START.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, M_PI / 5);
    roundedRect(cr, -3, -14, 6, 22, 2);
    setColour(cr, hex(0xe5e1d6));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x6b6b6b), 1.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 9, 6, 0, 2 * M_PI);
    setColour(cr, hex(0xc9a227));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x6b5412), 1.0);
    cairo_restore(cr);
}

}  // namespace

void paintGaragePanel(cairo_t* cr) {
    softShadow(cr, boardShape, -1.5);  // over the map around the board
    outlinedFace(cr, boardShape, 0, kBoard, 640, kBoardShade);
    cairo_save(cr);
    boardShape(cr);
    cairo_clip(cr);
    // A faint grid of floor tiles over the face.
    for (double x = 40; x < kBoardRight; x += 48) {
        cairo_move_to(cr, x, kBandBottom);
        cairo_line_to(cr, x, 640);
    }
    for (double y = 150; y < 640; y += 48) {
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, kBoardRight, y);
    }
    stroke(cr, hex(0xa8987a), 0.8, 0.22);
    // The dark band with the company's amber trim; the labels of the stands read on it by day and by night.
    cairo_rectangle(cr, 0, 0, 924, kBandBottom);
    verticalGradient(cr, 0, kHeader, kBandBottom, kHeaderLow);
    cairo_fill(cr);
    cairo_move_to(cr, 4, kBandBottom);
    cairo_line_to(cr, kBoardRight, kBandBottom);
    stroke(cr, palette::uiAmber, 3.0);
    cairo_move_to(cr, 30, 68);
    cairo_line_to(cr, 800, 68);
    stroke(cr, kWhite, 1.0, 0.12);
    cairo_restore(cr);
    // The title: a bus-front emblem, the garage's name and what it holds.
    cairo_save(cr);
    cairo_translate(cr, 42, 36);
    roundedRect(cr, -18, -16, 36, 30, 7);
    setColour(cr, palette::uiAmber);
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x6b4a12), 1.4);
    roundedRect(cr, -13, -11, 26, 11, 3);
    setColour(cr, palette::glass);
    cairo_fill(cr);
    for (const double wx : {-9.0, 9.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, wx, 7, 3, 0, 2 * M_PI);
        setColour(cr, palette::lamp);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 24);
    cairo_text_extents_t title;
    cairo_text_extents(cr, "GARAGE", &title);
    setColour(cr, palette::cream);
    cairo_move_to(cr, 72, 45);
    showText(cr, "GARAGE");
    setColour(cr, palette::uiAmber);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 15);
    cairo_move_to(cr, 72 + title.x_advance + 14, 44);
    showText(cr, "stands and bus shop");
    // The socket of the close control.
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCloseSocket.x, kCloseSocket.y, 44, 0, 2 * M_PI);
    setColour(cr, hex(0x141820));
    cairo_fill(cr);
}

void paintGaragePanelNightShade(cairo_t* cr) {
    boardShape(cr);
    setColour(cr, hex(0x000000));
    cairo_fill(cr);
}

// A parking bay of painted concrete seen from above, with hazard stripes at its mouth; lit amber when selected.
void paintStand(cairo_t* cr, int frame) {
    const bool selected = frame == 1;
    roundedRect(cr, 3, 3, 124, 76, 10);
    verticalGradient(cr, 3, kConcrete, 79, kConcreteDark);
    cairo_fill_preserve(cr);
    stroke(cr, selected ? palette::uiAmber : outlineFor(kConcreteDark), selected ? 4.0 : 1.5);
    // The bay's side lines and the stripes along its front.
    for (const double x : {14.0, 116.0}) {
        cairo_move_to(cr, x, 10);
        cairo_line_to(cr, x, 64);
    }
    stroke(cr, palette::marking, 2.4, 0.9);
    cairo_save(cr);
    cairo_rectangle(cr, 8, 66, 114, 9);
    cairo_clip(cr);
    setColour(cr, kHazard);
    cairo_paint(cr);
    for (double x = 0; x < 130; x += 14) {
        polygon(cr, {{x, 75}, {x + 7, 75}, {x + 16, 66}, {x + 9, 66}});
        setColour(cr, palette::ink);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    if (selected) {
        roundedRect(cr, 7, 7, 116, 68, 8);
        setColour(cr, palette::lamp, 0.25);
        cairo_fill(cr);
    }
}

// The dark plate the four controls of a stand's bus sit on.
void paintGarageControlPlate(cairo_t* cr) {
    plate(cr, 3, 3, 508, 82, 16, hex(0x3b4456), hex(0x1c212b));
    cairo_move_to(cr, 18, 80);
    cairo_line_to(cr, 494, 80);
    stroke(cr, palette::uiAmber, 2.0, 0.75);
}

void paintGarageControl(cairo_t* cr, GarageControl control, int frame) {
    const Rgb ink = palette::ink;
    switch (control) {
        case GarageControl::AddPath:
            controlFace(cr, 110, 77, frame == 1);
            routeSketch(cr, 50, 28, ink);
            badge(cr, 88, 20, kGreen, false);
            caption(cr, frame == 1 ? "CLOSE EDITOR" : "ADD ROUTE", 54, 60, 96, ink);
            return;
        case GarageControl::DeletePath:
            controlFace(cr, 111, 77, false);
            routeSketch(cr, 50, 28, ink);
            badge(cr, 89, 20, kRed, true);
            caption(cr, "CLEAR ROUTE", 54, 60, 98, ink);
            return;
        case GarageControl::EngineStart:
            controlFace(cr, 113, 77, false);
            ignitionKey(cr, 56, 28);
            caption(cr, "ENGINE START", 55, 60, 100, ink);
            return;
        case GarageControl::Sell:
            // The price is written in the middle; the tag and caption frame it.
            controlFace(cr, 140, 74, false);
            roundedRect(cr, 14, 27, 110, 24, 6);
            setColour(cr, kWhite, 0.85);
            cairo_fill_preserve(cr);
            stroke(cr, hex(0xb8a98a), 1.0);
            setColour(cr, kGreen);
            centredText(cr, "SELL", 68, 15, 14, 120, true);
            caption(cr, "sale price", 68, 62, 120, hex(0x6d5f4b));
            return;
    }
}

// The plate naming a stand's bus: its picture on the left and room on the right for the model's name.
void paintModelLabel(cairo_t* cr, int model) {
    plate(cr, 3, 3, 302, 72, 14, hex(0xfaf5ea), hex(0xd9cdb4));
    roundedRect(cr, 10, 9, 96, 60, 10);
    setColour(cr, hex(0x9cbf7c));
    cairo_fill(cr);
    busPicture(cr, model, 58, 42, 0.62);
    setColour(cr, hex(0x6d5f4b));
    centredText(cr, "MODEL", 205, 24, 12, 160, true);
}

// A shop entry: the model's bus as it looks on the map on a patch of lawn, and room for its name, price and fuel
// badge beside it; frame 1 is the chosen entry, lit amber.
void paintShopEntry(cairo_t* cr, int model, int frame) {
    const bool chosen = frame == 1;
    const double w = model <= 4 ? 410 : 414;
    plate(cr, 3, 3, w - 7, 74, 14, chosen ? hex(0xffe6a6) : hex(0xfbf7ee), chosen ? hex(0xf2b94f) : hex(0xdfd4bd));
    if (chosen) {
        roundedRect(cr, 3, 3, w - 7, 74, 14);
        stroke(cr, hex(0xc9731b), 3.0);
    }
    roundedRect(cr, 10, 8, 116, 64, 10);
    verticalGradient(cr, 8, palette::grassLight, 72, palette::grass);
    cairo_fill(cr);
    groundEllipse(cr, 68, 52, 44, 0.32);
    setColour(cr, hex(0x000000), 0.18);
    cairo_fill(cr);
    busPicture(cr, model, 70, 44, 0.7);
    // A small lot number in the picture's corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 22, 20, 9, 0, 2 * M_PI);
    setColour(cr, palette::ink, 0.75);
    cairo_fill(cr);
    const char digits[] = {static_cast<char>('0' + model), '\0'};
    setColour(cr, kWhite);
    centredText(cr, digits, 22, 20, 12, 14, true);
}

// The mark over the selected free stand once a model is chosen: release on the stand to buy it.
void paintBuyMark(cairo_t* cr) {
    plate(cr, 3, 3, 104, 32, 10, hex(0x4cc06e), hex(0x23803f));
    setColour(cr, kWhite);
    centredText(cr, "BUY HERE", 55, 19, 17, 92, true);
}

// The shop's notice while 30 buses run; frame 1 swaps its colours, so switching frames makes it blink.
void paintFleetLimit(cairo_t* cr, int frame) {
    limitNotice(cr, frame, "Maximum of 30 buses reached");
}

}  // namespace qv::art
