// The finance panel: the F key and the control at the top bar's end open and close it, it takes the gestures
// over it, and the books it shows add up to the money the company moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "art/catalog.h"
#include "garage/fuel_station.h"
#include "support/busy_town.h"
#include "support/harness.h"
#include "ui/finance_panel.h"
#include "ui/settings_bar.h"
#include "ui/top_bar.h"
#include "world/side_buttons.h"

namespace qv {
namespace {

using namespace art::finance_panel;

bool panelOpen(Game& game) { return game.room.first<FinancePanel>() != nullptr; }

std::optional<DrawCommand> textAt(const Game& game, double x, double y) {
    for (const DrawCommand& d : game.draws.commands())
        if (d.layer == Layer::Screen && d.kind == DrawKind::Text && d.x == x && d.y == y) return d;
    return std::nullopt;
}

// "-$1 150 000" as -1150000.
double amountOf(const std::string& text) {
    std::string digits;
    for (char ch : text)
        if (ch != '$' && ch != ' ') digits += ch;
    return std::stod(digits);
}

// The figure the panel shows in row k (0 the first row under the column titles) of a column.
double shown(const Game& game, std::size_t row, double column) {
    const std::optional<DrawCommand> d = textAt(game, column, rowMiddle(static_cast<int>(row) + 1));
    if (!d) {
        ADD_FAILURE() << "no figure in row " << row << " at x " << column;
        return 0;
    }
    return amountOf(d->text);
}

std::size_t rowOf(const char* label) {
    const auto& rows = financeRows();
    const auto at = std::ranges::find_if(rows, [label](const FinanceRow& r) { return std::string(r.label) == label; });
    return static_cast<std::size_t>(at - rows.begin());
}

TEST(FinancePanel, TheKeyAndTheControlOpenItAndTheKeyTheControlOrItsCloseShutIt) {
    struct Way {
        const char* name;
        std::function<void(test::Harness&)> act;
    };
    const std::array<Way, 3> ways{{
        {"the F key", [](test::Harness& h) { h.key(kFinanceKey); }},
        {"the control", [](test::Harness& h) { h.leftClickScreen(kFinanceButton.centre); }},
        {"the close control", [](test::Harness& h) { h.leftClickScreen(kFinancePanelClose.centre); }},
    }};
    for (const Way& open : ways) {
        for (const Way& close : ways) {
            if (std::string(open.name) == "the close control") continue;
            test::Harness h;
            h.step(40);
            open.act(h);
            h.step();
            EXPECT_TRUE(panelOpen(h.game())) << "opened by " << open.name;
            close.act(h);
            h.step();
            EXPECT_FALSE(panelOpen(h.game())) << "opened by " << open.name << ", closed by " << close.name;
        }
    }
}

// The control lies beside the bar's home area, so a release on the bar still brings the view home and one on the
// control leaves the view where it is.
TEST(FinancePanel, TheControlLeavesTheViewAndTheBarStillBringsItHome) {
    test::Harness h;
    h.step(40);
    const Point away{kHomeView.x + 500, kHomeView.y + 300};
    h.game().view.x = away.x;
    h.game().view.y = away.y;
    h.leftClickScreen(kFinanceButton.centre);
    EXPECT_EQ(h.game().view.x, away.x);
    EXPECT_EQ(h.game().view.y, away.y);
    EXPECT_FALSE(kTopBarArea.contains(kFinanceButton.centre));
    h.leftClickScreen({kTopBarArea.right, kTopBarArea.top});
    EXPECT_EQ(h.game().view.x, kHomeView.x);
    EXPECT_EQ(h.game().view.y, kHomeView.y);
    EXPECT_TRUE(panelOpen(h.game()));
}

// Opened over the settings bar, the panel takes the clicks on it: the sound button under it stays as it was.
TEST(FinancePanel, AClickOnThePanelReachesNoControlUnderIt) {
    test::Harness h;
    h.step(40);
    h.leftClickScreen(kSettingsButton.centre);
    ASSERT_EQ(h.g().settings, 1);
    ASSERT_TRUE(kFinancePanelArea.contains(kSoundButton.centre));
    h.key(kFinanceKey);
    h.step();
    const double sound = h.g().sound;
    h.leftClickScreen(kSoundButton.centre);
    EXPECT_EQ(h.g().sound, sound);
    h.key(kFinanceKey);
    h.step();
    h.leftClickScreen(kSoundButton.centre);
    EXPECT_NE(h.g().sound, sound) << "with the panel closed the button works again";
}

// With the road tool on, a drag over the panel lays no road on the map under it.
TEST(FinancePanel, AClickOnThePanelReachesNoMapToolUnderIt) {
    test::Harness h;
    h.step(40);
    h.leftClickScreen(kRoadButton.centre);
    ASSERT_EQ(h.g().roadbuild, 1);
    h.key(kFinanceKey);
    h.step();
    const int before = busy::roadCells(h.game());
    for (const Point p : {Point{300, 300}, Point{500, 200}, Point{700, 420}}) h.leftClickScreen(p);
    EXPECT_EQ(busy::roadCells(h.game()), before);
    h.key(kFinanceKey);
    h.step();
    h.leftClickScreen({500, 200});
    EXPECT_GT(busy::roadCells(h.game()), before) << "with the panel closed the same click lays road";
}

TEST(FinancePanel, AtNightItsShadeLeavesTheFiguresOnBacklitGlass) {
    test::Harness h;
    h.step(40);
    h.key(kFinanceKey);
    h.step();
    const auto shades = [&] {
        return std::ranges::count_if(h.game().draws.commands(),
                                     [](const DrawCommand& d) { return d.sprite == art::spr_financemenu_night; });
    };
    EXPECT_EQ(shades(), 0);
    h.g().daytime = 1;
    h.step();
    EXPECT_EQ(shades(), 1);
    ASSERT_TRUE(textAt(h.game(), kLabelX, rowMiddle(1)));
    EXPECT_EQ(textAt(h.game(), kLabelX, rowMiddle(1))->text, "Fares");
}

// A busy company's books: in every column the rows add up to their sums, income less spending is the change,
// and the change is the money moved: today since yesterday's end, over the last 30 days since the start.
TEST(FinancePanel, TheFiguresOfABusyCompanyAddUpToTheMoneyMoved) {
    test::Harness h{busy::kSeed};
    Session& session = h.session();
    session.step(2);
    const double start = h.g().money;
    ASSERT_TRUE(busy::buildBusyCompany(session));
    // A batch of gasoline bought at the fuel shop, which the top bar's fuel figures open.
    h.leftClickScreen({700, 30});
    h.step(60);
    const ScreenRect& gasoline = kFuelButtons[static_cast<std::size_t>(FuelKind::Gasoline)].area;
    h.leftClickScreen({(gasoline.left + gasoline.right) / 2, (gasoline.top + gasoline.bottom) / 2});
    session.step(20000, Session::Frames::None);
    h.key(kFinanceKey);
    h.step();
    const Game& game = h.game();
    ASSERT_LT(game.ledger.days().size(), 30u) << "the 30 days must reach back to the start of the books";
    ASSERT_TRUE(game.ledger.yesterday());
    const auto& rows = financeRows();
    for (const double column : {kTodayRight, kYesterdayRight, kMonthRight}) {
        double income = 0, spending = 0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            if (rows[k].sum) continue;
            (k < rowOf("Income") ? income : spending) += shown(game, k, column);
        }
        EXPECT_EQ(shown(game, rowOf("Income"), column), income) << "x " << column;
        EXPECT_EQ(shown(game, rowOf("Spending"), column), spending) << "x " << column;
        EXPECT_EQ(shown(game, rowOf("Change in money"), column), income - spending) << "x " << column;
    }
    EXPECT_GT(shown(game, rowOf("Fares"), kMonthRight), 0);
    EXPECT_GT(shown(game, rowOf("Fuel"), kMonthRight), 0);
    EXPECT_EQ(shown(game, rowOf("Change in money"), kMonthRight), game.g.money - start);
    EXPECT_EQ(shown(game, rowOf("Change in money"), kTodayRight),
              game.g.money - game.ledger.yesterday()->moneyAtEnd);
}

}  // namespace
}  // namespace qv
