// The finance panel: the company's books at a glance. Today, yesterday and the last 30 days by what the money
// was for, income and spending apart with their sums and the change in money they make, and a chart of the
// money at each day's end. The F key and the round control at the top bar's right end open and close it, as
// does its close control. It exists only while it is open, so a game played without it keeps every instance
// number it had; the whole panel takes the gestures over it.
#pragma once

#include <array>
#include <string>

#include "art/finance_panel_layout.h"
#include "platform/draw.h"
#include "platform/geometry.h"
#include "platform/room.h"
#include "world/controls.h"
#include "world/ledger.h"

namespace qv {

inline constexpr int kFinanceKey = 'F';
inline constexpr Circle kFinanceButton{{art::finance_panel::kButtonX, art::finance_panel::kButtonY},
                                       art::finance_panel::kButtonRadius};
inline constexpr ScreenRect kFinancePanelArea{art::finance_panel::kLeft, art::finance_panel::kTop,
                                              art::finance_panel::kLeft + art::finance_panel::kWidth,
                                              art::finance_panel::kTop + art::finance_panel::kHeight};
inline constexpr Circle kFinancePanelClose{{art::finance_panel::kCloseX, art::finance_panel::kCloseY},
                                           art::finance_panel::kCloseRadius};

// One row of the table: its label and the categories it adds up.
struct FinanceRow {
    const char* label;
    std::array<bool, kMoneyCategoryCount> adds;
    bool sum;  // a sum of rows above: written larger
};

// The rows from the top: what came in, its sum, what went out (shown as amounts spent), its sum, the change.
const std::array<FinanceRow, 11>& financeRows();

class FinancePanel final : public Closable {
public:
    const char* className() const override { return "FinancePanel"; }
    // The close control acts here, then the panel is drawn.
    void drawScreen(Game& game, DrawList& out) override;
    bool closeOnEscape(Game& game, long stamp) override;  // as its close control does

    // Opens the panel, or closes the open one; the key and the top bar's control both come here.
    static void toggle(Game& game);
    static bool isOpen(Game& game);
};

}  // namespace qv
