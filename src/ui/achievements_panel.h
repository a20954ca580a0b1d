// The achievements panel: opened from the settings bar's leaderboard button, it lists the ten achievements (won
// or not, with their rewards) and the top ten of the money board, and holds the button that uploads the
// company's money. It closes with its close control, the leaderboard button, or when the settings bar closes.
#pragma once

#include "platform/geometry.h"
#include "platform/room.h"
#include "ui/menu_common.h"
#include "world/controls.h"

namespace qv {

inline constexpr ScreenRect kAchievementsPanelArea{72, 360, 952, 752};
inline constexpr Circle kAchievementsPanelClose{{926, 386}, 20};
inline constexpr ScreenRect kUploadButton{716, 708, 934, 742};

// The rows of the two lists: the middle of the first row and the step to the next.
inline constexpr double kPanelFirstRowY = 432;
inline constexpr double kPanelRowStep = 27;
// The columns: the achievement's medal, title and reward; the entry's place, name and score.
inline constexpr double kMedalX = 106;
inline constexpr double kTitleX = 126;
inline constexpr double kRewardX = 502;
inline constexpr double kRankX = 574;
inline constexpr double kNameX = 596;
inline constexpr double kScoreX = 934;

class AchievementsPanel final : public Closable {
public:
    const char* className() const override { return "AchievementsPanel"; }
    void drawScreen(Game& game, DrawList& out) override;
    bool closeOnEscape(Game& game, long stamp) override;  // as its close control does

    void toggle() { open_ = !open_; }
    bool open() const { return open_; }

private:
    void draw(Game& game, DrawList& out) const;
    void close(Game& game);
    // Its controls wait while the upload's error box stands over it.
    static bool waitingForErrorBox(Game& game);

    bool open_ = false;
    PanelOpening opening_;
};

}  // namespace qv
