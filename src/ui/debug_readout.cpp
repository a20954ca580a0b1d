/*
 * Draws live figures as plain text on the screen layer while g.showing is 1: globals, object
 * counts, and the leading rows of the station and city lists. Values are read afresh at each draw
 * and none is written back.
 */
#include "ui/debug_readout.h"

#include <array>
#include <string>

#include "buses/bus.h"
#include "buses/bus_panel.h"
#include "stations/station.h"
#include "world/game.h"

namespace qv {

namespace {

constexpr int kFont = 1;
constexpr double kRowTop = 100;
constexpr double kRowStep = 20;
// One x per station column. If kStationCols grows without a new x here, the missing entries become
// 0 and those columns draw at x 0.
constexpr std::array<double, kStationCols> kStationColumnX{150, 190, 230, 270, 310};
constexpr double kCityX = 350;

struct LabelledGlobal {
    // A member pointer lets the table be constant; drawScreen applies it to the current Globals.
    const char* label;
    double Globals::*value;
    double y;
};
constexpr double kValueX = 10;
constexpr double kLabelX = 90;
constexpr std::array<LabelledGlobal, 4> kLabelledGlobals{{
    {"global.xxx", &Globals::xxx, 300},
    {"global.yyy", &Globals::yyy, 320},
    {"g.stopcount", &Globals::stopcount, 340},
    {"g.passangers", &Globals::passangers, 360},
}};

void write(DrawList& out, const std::string& text, double x, double y) {
    out.text(Layer::Screen, {.text = text, .x = x, .y = y, .font = kFont, .colour = kBlack});
}

void number(DrawList& out, double value, double x, double y) { write(out, panelFigure(value), x, y); }

}  // namespace

void DebugReadout::drawScreen(Game& game, DrawList& out) {
    if (game.g.showing != 1 || !out.recording()) return;
    const Globals& g = game.g;
    number(out, g.daytime, 500, 20);
    number(out, game.room.count<StationA>(), 20, 50);
    number(out, game.room.count<Bus>(), 50, 130);
    number(out, g.stationcounter, 150, 80);
    number(out, g.stationlistnumber, 170, 80);
    for (const LabelledGlobal& l : kLabelledGlobals) {
        number(out, g.*l.value, kValueX, l.y);
        write(out, l.label, kLabelX, l.y);
    }
    // Row r sits at 100 + 20r, so row 3 is at 160. The same index reads both lists, so kRowsShown
    // must not exceed the length of either.
    for (int r = 0; r < kRowsShown; ++r) {
        const double y = kRowTop + kRowStep * r;
        const auto row = static_cast<std::size_t>(r);
        for (std::size_t c = 0; c < kStationCols; ++c) number(out, game.stationlist[row][c], kStationColumnX[c], y);
        number(out, game.citylist[row], kCityX, y);
    }
}

}  // namespace qv
