#include "ui/achievements.h"

#include <cstddef>
#include <string>
#include <utility>

#include "art/catalog.h"
#include "buses/bus.h"
#include "world/money_text.h"
#include "world/game.h"

namespace qv {

namespace {

// Notices lie over every panel, the achievements panel included.
constexpr double kNoticeDepth = -2;
constexpr std::array<HitArea, 2> kNoticeControls{kAchievementAcknowledge, kAchievementNoticeBox};
constexpr int kTitleFont = 4;
constexpr int kRewardFont = 5;
constexpr Colour kTitleText{246, 239, 217};
constexpr Colour kRewardText{242, 194, 50};

void noticeText(DrawList& out, std::string words, Point at, int font, Colour colour) {
    out.text(Layer::Screen, {.text = std::move(words), .x = at.x, .y = at.y, .font = font, .colour = colour,
                             .valign = VAlign::Middle, .depth = kNoticeDepth});
}

void drawNotice(const Globals& g, const Achievement& shown, DrawList& out) {
    const auto frame = static_cast<int>(&shown - kAchievements.data());
    const Point at = kAchievementNoticeAt;
    const std::size_t notice = out.mark();
    out.image(Layer::Screen,
              {.sprite = art::spr_achievments, .frame = frame, .x = at.x, .y = at.y, .depth = kNoticeDepth});
    noticeText(out, shown.title, kAchievementTitleAt, kTitleFont, kTitleText);
    std::string reward = "+";
    reward += moneyText(shown.reward);
    noticeText(out, std::move(reward), kAchievementRewardAt, kRewardFont, kRewardText);
    dimAtNight(g, out, notice, art::spr_notice_shade, at, kNightDim, kNoticeDepth);
}

bool reached(Game& game, const Achievement& a) {
    switch (a.goal) {
        case AchievementGoal::FuelUnlocked: return game.g.*a.measure != -1;
        case AchievementGoal::DaysLasted: return game.g.*a.measure >= a.threshold;
        case AchievementGoal::FleetSize: return game.room.count<Bus>() >= a.threshold;
    }
    return false;
}

}  // namespace

const Achievement* shownAchievement(const Globals& g) {
    if (g.info != 1) return nullptr;
    for (const Achievement& a : kAchievements)
        if (g.*a.state == kAchievementWon) return &a;
    return nullptr;
}

void Achievements::onCreate(Game&) { setTimer(kTestTimer, kFirstTest); }

void Achievements::onTimer(Game& game, int timer) {
    if (timer != kTestTimer) return;
    testAll(game);
    setTimer(kTestTimer, kTestEvery);
}

// The reward is paid whatever the service says: a new game pays every achievement again, while the service,
// which keeps the player's achievements across games, is asked to unlock only what it does not have yet.
void Achievements::testAll(Game& game) {
    Globals& g = game.g;
    for (const Achievement& a : kAchievements) {
        if (g.*a.state != 0 || !reached(game, a)) continue;
        if (!game.gameService().isUnlocked(a.serviceId)) game.gameService().unlock(a.serviceId);
        game.ledger.book(g, MoneyCategory::Rewards, a.reward);
        g.info = 1;
        g.*a.state = kAchievementWon;
    }
}

void Achievements::drawScreen(Game& game, DrawList& out) {
    Globals& g = game.g;
    const Achievement* shown = shownAchievement(g);
    if (!shown) return;
    game.gestures.show(game, *this, PanelGestures::kTopmost, kNoticeControls);
    if (out.recording()) drawNotice(g, *shown, out);  // its texts are not free, and a notice may stand for hours
    if (releasedIn(game.input, kAchievementAcknowledge) && game.gestures.owns(game, *this)) acknowledge(g, *shown);
}

bool Achievements::closeOnEscape(Game& game, long) {
    const Achievement* shown = shownAchievement(game.g);
    if (shown) acknowledge(game.g, *shown);
    return shown != nullptr;
}

// The next pending notice shows from the next frame on; with none left, notices wait for the next win.
void Achievements::acknowledge(Globals& g, const Achievement& shown) {
    g.*shown.state = kAchievementAcknowledged;
    if (!shownAchievement(g)) g.info = 0;
}

}  // namespace qv
