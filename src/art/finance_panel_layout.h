// Where the finance panel keeps its parts, in screen units: shared by the painter, which leaves dark windows and
// rules there, and the panel, which writes the books into them and draws the money chart over them.
#pragma once

namespace qv::art::finance_panel {

// The backdrop is drawn from its top-left corner; it clears the side buttons on both edges and the top bar.
inline constexpr double kLeft = 112;
inline constexpr double kTop = 76;
inline constexpr double kWidth = 800;
inline constexpr double kHeight = 396;
inline constexpr double kHeaderBottom = kTop + 46;  // the rule under the title

// The table of the books: a row of column titles, then the income rows and their sum, the spending rows and
// theirs, and the change in money. Rows are kRowStep apart; text is centred on a row's middle.
inline constexpr double kTableLeft = kLeft + 16;
inline constexpr double kTableRight = kLeft + 520;
inline constexpr double kTableTop = kHeaderBottom + 12;
inline constexpr double kRowStep = 26;
inline constexpr int kRows = 12;
inline constexpr double kTableBottom = kTableTop + kRowStep * kRows + 8;
constexpr double rowMiddle(int row) { return kTableTop + 4 + kRowStep * row + kRowStep / 2; }
// The rows a rule lies above: the first income row, the income sum, the spending sum and the change.
inline constexpr int kFirstIncomeRow = 1;
inline constexpr int kIncomeSumRow = 5;
inline constexpr int kSpendingSumRow = 10;
inline constexpr int kChangeRow = 11;
// The labels start here; the three columns of figures end at these x.
inline constexpr double kLabelX = kTableLeft + 12;
inline constexpr double kTodayRight = kLeft + 296;
inline constexpr double kYesterdayRight = kLeft + 406;
inline constexpr double kMonthRight = kLeft + 510;

// The chart window beside the table, and the plot inside it where the line runs.
inline constexpr double kChartLeft = kLeft + 536;
inline constexpr double kChartRight = kLeft + kWidth - 16;
inline constexpr double kPlotLeft = kChartLeft + 14;
inline constexpr double kPlotRight = kChartRight - 14;
inline constexpr double kPlotTop = kTableTop + 56;
inline constexpr double kPlotBottom = kTableBottom - 44;

// The close control in the panel's top-right corner.
inline constexpr double kCloseX = kLeft + kWidth - 30;
inline constexpr double kCloseY = kTop + 25;
inline constexpr double kCloseRadius = 18;

// The round control that opens the panel, at the top bar's right end beside the home area.
inline constexpr double kButtonX = 996;
inline constexpr double kButtonY = 35;
inline constexpr double kButtonRadius = 22;

// The chart's line is drawn from pieces of this length, stretched and turned; its dots have this size.
inline constexpr double kLinePieceLength = 16;
inline constexpr double kLinePieceWidth = 4;
inline constexpr double kDotSize = 10;

}  // namespace qv::art::finance_panel
