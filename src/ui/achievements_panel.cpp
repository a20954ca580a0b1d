#include "ui/achievements_panel.h"

#include <array>
#include <cstddef>
#include <string>

#include "art/catalog.h"
#include "art/sounds.h"
#include "platform/ini.h"
#include "ui/achievements.h"
#include "ui/leaderboard.h"
#include "world/game.h"
#include "world/money_text.h"

namespace qv {

namespace {

constexpr double kPanelDepth = -1;  // over the top bar and the panels opened before it
constexpr int kRowFont = 3;
constexpr Colour kWonText{246, 239, 217};
constexpr Colour kNotWonText{150, 156, 170};
constexpr Colour kRewardText{242, 194, 50};
constexpr std::size_t kLongestName = 20;  // a longer name is cut, so it never runs into its score
// The whole panel counts as its control, so a gesture on it belongs to it and to nothing under it.
constexpr std::array<HitArea, 3> kPanelControls{kAchievementsPanelClose, kUploadButton, kAchievementsPanelArea};

// A name longer than the column holds, cut after whole characters: a byte that continues a UTF-8 character
// never ends the cut.
std::string fitted(const std::string& name) {
    if (name.size() <= kLongestName) return name;
    std::size_t cut = kLongestName - 3;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut) + "...";
}

double rowY(std::size_t row) { return kPanelFirstRowY + kPanelRowStep * static_cast<double>(row); }

void rowText(DrawList& out, std::string words, double x, std::size_t row, Colour colour, HAlign align) {
    out.text(Layer::Screen, {.text = std::move(words),
                             .x = x,
                             .y = rowY(row),
                             .font = kRowFont,
                             .colour = colour,
                             .halign = align,
                             .valign = VAlign::Middle,
                             .depth = kPanelDepth});
}

void drawAchievements(const Globals& g, DrawList& out) {
    for (std::size_t k = 0; k < kAchievements.size(); ++k) {
        const Achievement& a = kAchievements[k];
        const bool won = g.*a.state != 0;
        out.image(Layer::Screen, {.sprite = art::spr_achievement_medal, .frame = won ? 1 : 0, .x = kMedalX,
                                  .y = rowY(k), .depth = kPanelDepth});
        rowText(out, a.title, kTitleX, k, won ? kWonText : kNotWonText, HAlign::Left);
        rowText(out, moneyText(a.reward), kRewardX, k, won ? kRewardText : kNotWonText, HAlign::Right);
    }
}

void drawTopTen(const Leaderboard& board, DrawList& out) {
    for (std::size_t k = 0; k < kLeaderboardSlots; ++k) {
        // A slot no entry has filled keeps its row's number and shows a dash for its name; a filled one shows the
        // place the service gave, which ties may share.
        const bool filled = board.steam_rank[k] != 0;
        const double place = filled ? board.steam_rank[k] : static_cast<double>(k + 1);
        rowText(out, formatNumber(place) + ".", kRankX, k, kNotWonText, HAlign::Right);
        if (!filled) {
            rowText(out, "-", kNameX, k, kNotWonText, HAlign::Left);
            continue;
        }
        rowText(out, fitted(board.steam_name[k]), kNameX, k, kWonText, HAlign::Left);
        rowText(out, moneyText(board.steam_score[k]), kScoreX, k, kRewardText, HAlign::Right);
    }
}

}  // namespace

void AchievementsPanel::drawScreen(Game& game, DrawList& out) {
    // The panel belongs to the settings bar: it goes with it, so no map tool ever works under it.
    if (game.g.settings != 1) open_ = false;
    const long stamp = opening_.follow(game, open_);
    if (!open_) return;
    game.gestures.show(game, *this, stamp, kPanelControls);
    draw(game, out);
    if (waitingForErrorBox(game)) return;
    const Input& in = game.input;
    if (in.released(0, Button::Left) && game.gestures.owns(game, *this)) {
        if (releasedIn(in, kAchievementsPanelClose)) {
            close(game);
        } else if (Leaderboard* board = game.room.first<Leaderboard>(); board && releasedIn(in, kUploadButton)) {
            board->upload(game);
        }
    }
}

bool AchievementsPanel::closeOnEscape(Game& game, long) {
    if (!open_ || waitingForErrorBox(game)) return false;
    close(game);
    return true;
}

void AchievementsPanel::close(Game& game) {
    open_ = false;
    game.playSound(art::sd_click);
}

bool AchievementsPanel::waitingForErrorBox(Game& game) {
    const Leaderboard* board = game.room.first<Leaderboard>();
    return board && board->showingUploadError();
}

void AchievementsPanel::draw(Game& game, DrawList& out) const {
    if (!out.recording()) return;
    const ScreenRect& area = kAchievementsPanelArea;
    const std::size_t panel = out.mark();
    out.image(Layer::Screen,
              {.sprite = art::spr_achievementsmenu, .x = area.left, .y = area.top, .depth = kPanelDepth});
    const Point close = kAchievementsPanelClose.centre;
    out.image(Layer::Screen, {.sprite = art::spr_smallclose, .x = close.x, .y = close.y, .depth = kPanelDepth});
    drawAchievements(game.g, out);
    if (const Leaderboard* board = game.room.first<Leaderboard>()) drawTopTen(*board, out);
    dimAtNight(game.g, out, panel, art::spr_achievementsmenu_night, {area.left, area.top}, kNightDim, kPanelDepth);
}

}  // namespace qv
