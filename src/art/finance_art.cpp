// The finance panel's pictures: its console with the table window (zebra rows, the rules above the sums) and the
// chart window, the night shade that leaves both windows backlit, the round control at the top bar's end (a
// coin over a rising line; frame 1 lit while the panel is open), and the pieces the money chart is drawn with.
#include <cmath>

#include "art/finance_panel_layout.h"
#include "art/painters.h"
#include "art/panel_style.h"
#include "art/style.h"

namespace qv::art {
namespace {

using namespace finance_panel;

// The image's own coordinates start at the panel's top-left corner.
constexpr double local(double screen, double origin) { return screen - origin; }
constexpr double lx(double x) { return local(x, kLeft); }
constexpr double ly(double y) { return local(y, kTop); }

void panelShape(cairo_t* cr) { roundedRect(cr, 4, 4, kWidth - 8, kHeight - 10, 22); }

void tableWindowPath(cairo_t* cr) {
    roundedRect(cr, lx(kTableLeft), ly(kTableTop), kTableRight - kTableLeft, kTableBottom - kTableTop, 6);
}
void chartWindowPath(cairo_t* cr) {
    roundedRect(cr, lx(kChartLeft), ly(kTableTop), kChartRight - kChartLeft, kTableBottom - kTableTop, 6);
}

void rule(cairo_t* cr, double y, Rgb colour, double alpha) {
    cairo_move_to(cr, lx(kTableLeft) + 8, y);
    cairo_line_to(cr, lx(kTableRight) - 8, y);
    stroke(cr, colour, 1.2, alpha);
}

void tableWindow(cairo_t* cr) {
    recessedWindow(cr, lx(kTableLeft), ly(kTableTop), kTableRight - kTableLeft, kTableBottom - kTableTop);
    for (int row = 1; row < kRows; row += 2) {
        cairo_rectangle(cr, lx(kTableLeft) + 3, ly(rowMiddle(row)) - kRowStep / 2, kTableRight - kTableLeft - 6,
                        kRowStep);
        setColour(cr, hex(0xffffff), 0.05);
        cairo_fill(cr);
    }
    const auto above = [](int row) { return ly(rowMiddle(row)) - kRowStep / 2; };
    rule(cr, above(kFirstIncomeRow), palette::uiAmber, 0.6);
    rule(cr, above(kIncomeSumRow), hex(0xa8b0c0), 0.5);
    rule(cr, above(kSpendingSumRow), hex(0xa8b0c0), 0.5);
    rule(cr, above(kChangeRow), palette::uiAmber, 0.6);
}

void chartWindow(cairo_t* cr) {
    recessedWindow(cr, lx(kChartLeft), ly(kTableTop), kChartRight - kChartLeft, kTableBottom - kTableTop);
    // Faint guide lines across the plot, and its frame.
    for (int k = 0; k <= 4; ++k) {
        const double y = ly(kPlotTop) + (kPlotBottom - kPlotTop) * k / 4.0;
        cairo_move_to(cr, lx(kPlotLeft), y);
        cairo_line_to(cr, lx(kPlotRight), y);
        stroke(cr, hex(0xffffff), 1.0, k == 4 ? 0.35 : 0.1);
    }
    cairo_move_to(cr, lx(kPlotLeft), ly(kPlotTop));
    cairo_line_to(cr, lx(kPlotLeft), ly(kPlotBottom));
    stroke(cr, hex(0xffffff), 1.0, 0.35);
}

}  // namespace

void paintFinancePanel(cairo_t* cr) {
    softShadow(cr, panelShape, 1.5);
    outlinedFace(cr, panelShape, 4, panel::consoleTop, kHeight - 6, panel::consoleBottom);
    cairo_move_to(cr, 26, ly(kHeaderBottom));
    cairo_line_to(cr, kWidth - 26, ly(kHeaderBottom));
    stroke(cr, palette::uiAmber, 2.0, 0.75);
    tableWindow(cr);
    chartWindow(cr);
}

void paintFinancePanelShade(cairo_t* cr) {
    blackShade(cr, panelShape);
    beginBacklitGlass(cr);
    tableWindowPath(cr);
    chartWindowPath(cr);
    cairo_fill(cr);
}

void paintFinanceButton(cairo_t* cr, int frame) {
    const double c = kButtonRadius + 4;
    const double r = kButtonRadius;
    const bool lit = frame == 1;
    cairo_arc(cr, c + 1, c + 2, r, 0, 2 * M_PI);
    setColour(cr, hex(0x000000), 0.35);
    cairo_fill(cr);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    const Rgb base = lit ? palette::uiAmber : palette::uiBlue;
    verticalGradient(cr, c - r, scaled(base, 1.25), c + r, scaled(base, 0.7));
    cairo_fill_preserve(cr);
    stroke(cr, lit ? hex(0xfff4c2) : hex(0xe8eef6), 2.5);
    // A line rising over three days, and a gold coin on its last point.
    cairo_move_to(cr, c - 13, c + 9);
    cairo_line_to(cr, c - 5, c + 2);
    cairo_line_to(cr, c + 1, c + 6);
    cairo_line_to(cr, c + 8, c - 4);
    stroke(cr, hex(0xffffff), 2.6);
    circlePath(cr, {c + 6, c - 7}, 7);
    fillOutlined(cr, palette::gold, 1.2);
    setColour(cr, palette::ink);
    centredText(cr, "$", c + 6, c - 7, 10, 10, true);
    cairo_new_path(cr);
}

void paintChartLinePiece(cairo_t* cr) {
    roundedRect(cr, 0, 0, kLinePieceLength, kLinePieceWidth, kLinePieceWidth / 2);
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
}

void paintChartDot(cairo_t* cr) {
    circlePath(cr, {kDotSize / 2, kDotSize / 2}, kDotSize / 2 - 1);
    setColour(cr, hex(0xffffff));
    cairo_fill_preserve(cr);
    stroke(cr, palette::ink, 1.2);
}

}  // namespace qv::art
