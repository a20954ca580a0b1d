// The fuel station's panel: the console with a card for each fuel kind (its badge, its name and a dark window
// for the stock), the five buy buttons with a window for the price, the lock laid over a locked kind's button,
// and the night shades of the console and of a button. The console is painted in screen units, in the bus
// panel's colours, so the cards stand exactly over the buttons the pointer hits.
#include <array>
#include <cmath>

#include "art/fuel_panel_layout.h"
#include "art/painters.h"
#include "art/panel_style.h"
#include "art/style.h"

namespace qv::art {
namespace {

namespace layout = fuel_panel;

// The image's top edge on the screen with the panel at rest.
constexpr double kImageTop = layout::kBackdropRestY - layout::kBackdropOriginY;
constexpr double kConsoleLeft = 80, kConsoleTop = 500, kConsoleRight = 1000, kConsoleBottom = 800;
constexpr Vec kCloseSocket{953, 530};
constexpr double kCardTop = 562, kCardHeight = 128, kCardWidth = 136;
constexpr double kBadgeY = 590, kBadgeScale = 1.5, kNameY = 624, kCaptionY = 676;
constexpr double kStockWindowHeight = 30;
// The price window inside a button image, and the row of words above it.
constexpr double kPriceWindowHeight = 26;
constexpr double kLabelY = 20;

const Rgb kCard = hex(0x262d3a);
const Rgb kWords = hex(0xe5ddd5);
const Rgb kSmallPrint = hex(0xaab0ba);  // 4.5:1 and more on the panel, by day and by night
const Rgb kWhite = hex(0xffffff);
const Rgb kSlate = hex(0x3e4450);  // dark enough for the gold UNLOCK to stand 4.5:1 on it

constexpr std::array<const char*, 5> kKindNames{"GASOLINE", "DIESEL", "BIOFUEL", "ECO", "HYDROGEN"};

double columnCentre(int kind) { return layout::kButtonX[static_cast<std::size_t>(kind)] + layout::kColumnShift; }

void consoleShape(cairo_t* cr) {
    roundedRect(cr, kConsoleLeft, kConsoleTop, kConsoleRight - kConsoleLeft, kConsoleBottom - kConsoleTop, 24);
    circlePath(cr, kCloseSocket, 48);
}

// A recessed dark window centred on (x, y); the panel writes a figure in it.
void figureWindow(cairo_t* cr, double x, double y, double h) {
    const double w = layout::kWindowWidth, left = x - w / 2, top = y - h / 2;
    recessedWindow(cr, left, top, w, h, 0.14);
}

void console(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    softShadow(cr, consoleShape, -1.5);  // over the map above the panel
    outlinedFace(cr, consoleShape, kConsoleTop, panel::consoleTop, 768, panel::consoleBottom);
    cairo_move_to(cr, kConsoleLeft + 24, kConsoleTop + 1.5);
    cairo_line_to(cr, kCloseSocket.x - 52, kConsoleTop + 1.5);
    stroke(cr, kWhite, 1.5, 0.22);
    // The close control's socket and the company's amber trim under the title.
    circlePath(cr, kCloseSocket, 44);
    setColour(cr, hex(0x0b0e14));
    cairo_fill(cr);
    cairo_move_to(cr, kConsoleLeft + 20, 551);
    cairo_line_to(cr, kCloseSocket.x - 56, 551);
    stroke(cr, palette::uiAmber, 2.0, 0.75);
}

void title(cairo_t* cr) {
    const Vec pump{118, 526};
    roundedRect(cr, pump.x - 8, pump.y - 11, 13, 22, 2);
    setColour(cr, palette::uiAmber);
    cairo_fill(cr);
    cairo_rectangle(cr, pump.x - 5.5, pump.y - 8, 8, 6);
    setColour(cr, panel::glass);
    cairo_fill(cr);
    cairo_move_to(cr, pump.x + 4, pump.y - 6);
    cairo_line_to(cr, pump.x + 9, pump.y - 1);
    cairo_line_to(cr, pump.x + 9, pump.y + 8);
    stroke(cr, palette::uiAmber, 2.2);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 22);
    cairo_move_to(cr, 140, 534);
    setColour(cr, kWords);
    showText(cr, "FUEL STATION");
    setColour(cr, kSmallPrint);
    centredText(cr, "Unlock a fuel once, then buy its refills in batches of 8. One refill fills one tank.", 600,
                526, 13, 520, false);
}

void card(cairo_t* cr, int kind) {
    const double cx = columnCentre(kind);
    roundedRect(cr, cx - kCardWidth / 2, kCardTop, kCardWidth, kCardHeight, 12);
    setColour(cr, kCard);
    cairo_fill_preserve(cr);
    stroke(cr, palette::ink, 1.2);
    cairo_move_to(cr, cx - kCardWidth / 2 + 10, kCardTop + 1.5);
    cairo_line_to(cr, cx + kCardWidth / 2 - 10, kCardTop + 1.5);
    stroke(cr, kWhite, 1.2, 0.15);
    fuelBadgeAt(cr, kind, {cx, kBadgeY}, kBadgeScale);
    setColour(cr, kWords);
    centredText(cr, kKindNames[static_cast<std::size_t>(kind)], cx, kNameY, 15, kCardWidth - 12, true);
    figureWindow(cr, cx, layout::kStockY, kStockWindowHeight);
    setColour(cr, kSmallPrint);
    centredText(cr, "REFILLS IN STOCK", cx, kCaptionY, 10.5, kCardWidth - 16, true);
}

// A button's plate; x and y are its image's own pixels.
void plate(cairo_t* cr, Rgb colour) {
    roundedRect(cr, 3, 4, layout::kButtonWidth - 4, layout::kButtonHeight - 5, 12);
    setColour(cr, hex(0x000000), 0.35);
    cairo_fill(cr);
    roundedRect(cr, 2, 2, layout::kButtonWidth - 4, layout::kButtonHeight - 5, 12);
    verticalGradient(cr, 2, scaled(colour, 1.3), layout::kButtonHeight - 3, scaled(colour, 0.7));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0xd9e3f0), 1.8);
}

// The price window's centre in a button image: where the panel writes the price, below its drawing point.
Vec priceWindowCentre() {
    return {layout::kButtonOriginX + layout::kColumnShift, layout::kButtonOriginY + layout::kPriceBelow};
}

void padlock(cairo_t* cr, Vec c) {
    cairo_arc(cr, c.x, c.y - 3, 6.5, M_PI, 2 * M_PI);
    cairo_line_to(cr, c.x + 6.5, c.y + 1);
    cairo_move_to(cr, c.x - 6.5, c.y + 1);
    cairo_line_to(cr, c.x - 6.5, c.y - 3);
    stroke(cr, hex(0xd6d9df), 3.0);
    roundedRect(cr, c.x - 10, c.y, 20, 15, 3);
    fillOutlined(cr, palette::gold, 1.2);
    circlePath(cr, {c.x, c.y + 6}, 2.2);
    cairo_move_to(cr, c.x, c.y + 6);
    cairo_line_to(cr, c.x, c.y + 11);
    stroke(cr, palette::ink, 2.0);
}

}  // namespace

void paintFuelPanel(cairo_t* cr) {
    cairo_translate(cr, 0, -kImageTop);
    console(cr);
    title(cr);
    for (int kind = 0; kind < 5; ++kind) card(cr, kind);
}

// The night shade: the console black, its lit windows only lightly, so the stocks read as backlit when the
// shade lies over them at half opacity.
void paintFuelPanelNightShade(cairo_t* cr) {
    cairo_translate(cr, 0, -kImageTop);
    blackShade(cr, consoleShape);
    beginBacklitGlass(cr);
    for (int kind = 0; kind < 5; ++kind) {
        const double w = layout::kWindowWidth, h = kStockWindowHeight;
        roundedRect(cr, columnCentre(kind) - w / 2, layout::kStockY - h / 2, w, h, 6);
    }
    cairo_fill(cr);
}

// Frames 0..4: the buy button of each fuel kind, in the company's blue with the kind's badge; frame 5: the lock
// laid over the button of a kind not yet bought. Both leave the price window dark for the panel's figure.
void paintBuyButton(cairo_t* cr, int frame) {
    const bool lock = frame == 5;
    plate(cr, lock ? kSlate : palette::uiBlue);
    const double labelX = 85;
    if (lock) {
        padlock(cr, {22, kLabelY - 5});
    } else {
        fuelBadgeAt(cr, frame, {22, kLabelY}, 1);
    }
    setColour(cr, lock ? palette::gold : kWhite);
    centredText(cr, lock ? "UNLOCK" : "BUY 8", labelX, kLabelY, 16, 84, true);
    const Vec price = priceWindowCentre();
    figureWindow(cr, price.x, price.y, kPriceWindowHeight);
}

void paintBuyButtonNightShade(cairo_t* cr) {
    roundedRect(cr, 2, 2, layout::kButtonWidth - 4, layout::kButtonHeight - 5, 12);
    setColour(cr, hex(0x000000));
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    const Vec price = priceWindowCentre();
    const double w = layout::kWindowWidth, h = kPriceWindowHeight;
    roundedRect(cr, price.x - w / 2, price.y - h / 2, w, h, 6);
    setColour(cr, hex(0x000000), 0.3);
    cairo_fill(cr);
}

}  // namespace qv::art
