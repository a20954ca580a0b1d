/*
 * Shows the ledger as a table of sums and a line chart, and opens and closes the panel that holds
 * them. The panel's existence is its open state: toggle creates the instance or removes it, and
 * the close control and Escape both go through toggle. Each drawScreen first claims the gestures
 * and tests the close control, then, when the draw list records, paints the background, table and
 * chart from the ledger as it stands. The table is driven by kTableRows, whose category flags
 * decide what a row adds up, its sign and its colour.
 */
#include "ui/finance_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "art/catalog.h"
#include "art/sounds.h"
#include "buses/bus_panel.h"
#include "world/game.h"
#include "world/money_text.h"

namespace qv {

namespace {

using namespace art::finance_panel;

// Over every panel, opened before it or after, and under the notices, which lie over everything: the gestures
// go where the eye sees the panel.
constexpr double kPanelDepth = -1;
constexpr long kStamp = PanelGestures::kTopmost - 1;
// Shared by the table's last column and the chart, so both ask for the same number of days.
constexpr std::size_t kMonth = 30;
constexpr int kRowFont = 2;
constexpr int kSumFont = 3;
constexpr int kTitleFont = 5;
constexpr Colour kLabelText{246, 239, 217};
constexpr Colour kColumnTitle{242, 194, 50};
constexpr Colour kIncomeText{128, 214, 120};
constexpr Colour kSpendingText{244, 128, 112};
constexpr Colour kQuietText{168, 176, 192};
constexpr Colour kLine{246, 166, 35};
// Over the whole panel too, so a gesture on it belongs to it and to nothing under it.
constexpr std::array<HitArea, 2> kPanelControls{kFinancePanelClose, kFinancePanelArea};

// Turns a list of categories into one flag per category, indexed by the enum's value. Evaluated at
// compile time, so a value outside the array stops the build.
constexpr auto only(std::initializer_list<MoneyCategory> categories) {
    std::array<bool, kMoneyCategoryCount> adds{};
    for (MoneyCategory c : categories) adds[static_cast<std::size_t>(c)] = true;
    return adds;
}

constexpr std::array<bool, kMoneyCategoryCount> kIncome =
    only({MoneyCategory::Fares, MoneyCategory::BusesSold, MoneyCategory::Rewards, MoneyCategory::Bonus});
// Also decides through spent() which rows change sign and take the spending colour, so a spending
// category left out here would show its row as a negative income.
constexpr std::array<bool, kMoneyCategoryCount> kSpending = only(
    {MoneyCategory::BusesBought, MoneyCategory::StationUpgrades, MoneyCategory::FuelKinds, MoneyCategory::Fuel});
// Must stay the union of kIncome and kSpending, or the last row would no longer equal income less
// spending.
constexpr std::array<bool, kMoneyCategoryCount> kEverything = only(
    {MoneyCategory::Fares, MoneyCategory::BusesSold, MoneyCategory::Rewards, MoneyCategory::Bonus,
     MoneyCategory::BusesBought, MoneyCategory::StationUpgrades, MoneyCategory::FuelKinds, MoneyCategory::Fuel});

// The order is the order on screen, and the change must stay last because figureColour knows it by
// its position.
constexpr std::array<FinanceRow, 11> kTableRows{{
    {"Fares", only({MoneyCategory::Fares}), false},
    {"Buses sold", only({MoneyCategory::BusesSold}), false},
    {"Rewards", only({MoneyCategory::Rewards}), false},
    {"Bonus", only({MoneyCategory::Bonus}), false},
    {"Income", kIncome, true},
    {"Buses bought", only({MoneyCategory::BusesBought}), false},
    {"Station upgrades", only({MoneyCategory::StationUpgrades}), false},
    {"Fuel kinds", only({MoneyCategory::FuelKinds}), false},
    {"Fuel", only({MoneyCategory::Fuel}), false},
    {"Spending", kSpending, true},
    {"Change in money", kEverything, true},
}};
// The one extra row is the column titles, which take row 0.
static_assert(kTableRows.size() + 1 == static_cast<std::size_t>(art::finance_panel::kRows));

// A row of spending only is written as the amount spent, so income less spending is the change the last row
// shows.
bool spent(const FinanceRow& row) {
    // Stays false for a row without categories, so an empty row does not count as spending.
    bool any = false;
    for (std::size_t c = 0; c < kMoneyCategoryCount; ++c) {
        // One category outside spending is enough to keep the sign: the change row holds Fares, so
        // a loss there stays negative.
        if (row.adds[c] && !kSpending[c]) return false;
        any = any || row.adds[c];
    }
    return any;
}

// Spending is booked as negative amounts. With fares of 800 and fuel of -300, the Fuel and
// Spending rows give 300, Income gives 800 and the change gives 500.
double amountIn(const FinanceRow& row, const CategoryAmounts& amounts) {
    double sum = 0;
    for (std::size_t c = 0; c < kMoneyCategoryCount; ++c)
        if (row.adds[c]) sum += amounts[c];
    return spent(row) ? -sum : sum;
}

void write(DrawList& out, std::string words, double x, double y, int font, Colour colour, HAlign align) {
    out.text(Layer::Screen, {.text = std::move(words),
                             .x = x,
                             .y = y,
                             .font = font,
                             .colour = colour,
                             .halign = align,
                             .valign = VAlign::Middle,
                             .depth = kPanelDepth});
}

// The last row is recognised by its address, so the caller must pass the element of kTableRows
// itself, not a copy. Only that row is coloured by the sign of its figure.
Colour figureColour(const FinanceRow& row, double shown) {
    if (&row == &kTableRows.back()) return shown < 0 ? kSpendingText : shown > 0 ? kIncomeText : kLabelText;
    if (row.sum) return kLabelText;
    return spent(row) ? kSpendingText : kIncomeText;
}

void drawTable(const Ledger& ledger, DrawList& out) {
    const double titles = rowMiddle(0);
    write(out, "Today", kTodayRight, titles, kRowFont, kColumnTitle, HAlign::Right);
    write(out, "Yesterday", kYesterdayRight, titles, kRowFont, kColumnTitle, HAlign::Right);
    write(out, "30 days", kMonthRight, titles, kRowFont, kColumnTitle, HAlign::Right);
    const std::optional<LedgerDay> yesterday = ledger.yesterday();
    const CategoryAmounts month = ledger.lastDays(kMonth);
    for (std::size_t k = 0; k < kTableRows.size(); ++k) {
        const FinanceRow& row = kTableRows[k];
        // Moves each row down by one, past the titles.
        const double y = rowMiddle(static_cast<int>(k) + 1);
        const int font = row.sum ? kSumFont : kRowFont;
        write(out, row.label, kLabelX, y, font, kLabelText, HAlign::Left);
        const auto figure = [&](const CategoryAmounts& amounts, double right) {
            const double shown = amountIn(row, amounts);
            write(out, moneyText(shown), right, y, font, figureColour(row, shown), HAlign::Right);
        };
        figure(ledger.today().amounts, kTodayRight);
        // On a company's first day there may be no yesterday, and a dash tells that apart from a
        // day with nothing booked.
        if (yesterday) figure(yesterday->amounts, kYesterdayRight);
        else write(out, "-", kYesterdayRight, y, font, kQuietText, HAlign::Right);
        figure(month, kMonthRight);
    }
}

// The money at the end of each of the last 30 days, oldest on the left; today's point is the money now.
void drawChart(const Ledger& ledger, DrawList& out) {
    const auto& days = ledger.days();
    // With 45 days this is 15, so entries 15 to 44 are drawn; with 12 it is 0. The test comes
    // first because the unsigned subtraction would wrap around.
    const std::size_t first = days.size() > kMonth ? days.size() - kMonth : 0;
    std::vector<double> money;
    for (std::size_t k = first; k < days.size(); ++k) money.push_back(days[k].moneyAtEnd);
    // Needs at least one day in the ledger: minmax and the reads of the first and last day are
    // undefined on an empty list.
    const auto [lowest, highest] = std::ranges::minmax(money);
    const double middle = (lowest + highest) / 2;
    // The floor of 1 keeps a flat line from dividing by zero. For money from 1000 to 2000 the span
    // is 1100, so the highest point lies 500/1100 of the plot's height above its middle, just
    // inside the edge.
    const double span = std::max(highest - lowest, 1.0) * 1.1;  // a little room above and below the line
    const auto at = [&](std::size_t k) {
        // A single day stands in the middle, as the spacing formula would divide by zero.
        const double x = money.size() == 1 ? (kPlotLeft + kPlotRight) / 2
                                           : kPlotLeft + (kPlotRight - kPlotLeft) * static_cast<double>(k) /
                                                             static_cast<double>(money.size() - 1);
        // Subtracted because y grows downwards on the screen, so more money lies higher.
        const double y = (kPlotTop + kPlotBottom) / 2 - (money[k] - middle) / span * (kPlotBottom - kPlotTop);
        return Point{x, y};
    };
    const double centre = (kChartLeft + kChartRight) / 2;
    write(out, "Money at each day's end", centre, kTableTop + 18, kRowFont, kColumnTitle, HAlign::Centre);
    write(out, moneyText(highest), kPlotLeft, kPlotTop - 14, kRowFont, kQuietText, HAlign::Left);
    write(out, moneyText(lowest), kPlotLeft, kPlotBottom + 14, kRowFont, kQuietText, HAlign::Left);
    write(out, "Day " + panelFigure(days[first].day), kPlotLeft, kPlotBottom + 32, kRowFont, kQuietText,
          HAlign::Left);
    write(out, "Day " + panelFigure(days.back().day), kPlotRight, kPlotBottom + 32, kRowFont, kQuietText,
          HAlign::Right);
    // Each piece joins a day to the one before it, so a single day draws no line, only the dot.
    for (std::size_t k = 1; k < money.size(); ++k) {
        const Point a = at(k - 1), b = at(k);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // Negated because y grows downwards: a piece going 10 right and 10 up has a y difference
        // of -10, which gives 45 degrees.
        const double angle = -std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi;
        out.image(Layer::Screen, {.sprite = art::spr_chartline, .x = a.x, .y = a.y, .depth = kPanelDepth,
                                  .xscale = length / kLinePieceLength, .angle = angle, .tint = kLine});
    }
    const Point now = at(money.size() - 1);
    out.image(Layer::Screen, {.sprite = art::spr_chartdot, .x = now.x, .y = now.y, .depth = kPanelDepth,
                              .tint = kLine});
}

}  // namespace

const std::array<FinanceRow, 11>& financeRows() { return kTableRows; }

void FinancePanel::toggle(Game& game) {
    game.playSound(art::sd_click);
    if (FinancePanel* open = game.room.first<FinancePanel>()) game.room.remove(*open);
    else game.room.create<FinancePanel>(game, 0, 0);
}

bool FinancePanel::isOpen(Game& game) { return game.room.first<FinancePanel>() != nullptr; }

// The stamp is not needed, since the panel has one thing to close and exists only while that is
// open.
bool FinancePanel::closeOnEscape(Game& game, long) {
    toggle(game);
    return true;
}

void FinancePanel::drawScreen(Game& game, DrawList& out) {
    // A removed panel must not claim gestures or test its close control, which would call toggle
    // again.
    if (removed()) return;
    // Comes before the ownership test below and before the recording test, so the controls also
    // work in a pass that records nothing.
    game.gestures.show(game, *this, kStamp, kPanelControls);
    if (releasedIn(game.input, kFinancePanelClose) && game.gestures.owns(game, *this)) {
        toggle(game);
        return;
    }
    if (!out.recording()) return;
    const Globals& g = game.g;
    // Taken before the first image and handed to dimAtNight after the last, so whatever is added
    // to the panel belongs between the two.
    const std::size_t panel = out.mark();
    out.image(Layer::Screen, {.sprite = art::spr_financemenu, .x = kLeft, .y = kTop, .depth = kPanelDepth});
    out.image(Layer::Screen, {.sprite = art::spr_smallclose, .x = kCloseX, .y = kCloseY, .depth = kPanelDepth});
    const double header = (kTop + kHeaderBottom) / 2;
    write(out, "Finance", kLeft + 26, header, kTitleFont, kLabelText, HAlign::Left);
    write(out, "Day " + panelFigure(g.days) + ":  " + moneyText(g.money) + " in the bank", kCloseX - 36, header,
          kSumFont, kQuietText, HAlign::Right);
    drawTable(game.ledger, out);
    drawChart(game.ledger, out);
    dimAtNight(g, out, panel, art::spr_financemenu_night, {kLeft, kTop}, kNightDim, kPanelDepth);
}

}  // namespace qv
