// The Achievements object: every 360 steps it tests the ten achievements in order, pays each one's reward once
// per game, reports it to the game service and shows its notice until the player acknowledges it. Notices come
// one at a time, the lowest first; pending ones from a loaded game wait for the next win.
#pragma once

#include <array>

#include "platform/geometry.h"
#include "platform/room.h"
#include "world/controls.h"
#include "world/globals.h"

namespace qv {

// What an achievement asks: a fuel kind unlocked, a number of days lasted, a number of buses owned (the garage's
// included).
enum class AchievementGoal { FuelUnlocked, DaysLasted, FleetSize };

struct Achievement {
    const char* serviceId;
    const char* title;  // as the achievements panel lists it
    AchievementGoal goal;
    double Globals::*measure;  // the fuel stock or the days; none for the fleet, which is counted
    double threshold;          // days or buses at least
    double reward;
    double Globals::*state;  // 0 not won, 1 won with its notice pending, 2 acknowledged
};

// In the order they are tested and their notices shown; achievement N shows frame N - 1 of its notice.
inline constexpr std::array<Achievement, 10> kAchievements{{
    {"ach_quintavel_01", "Diesel unlocked", AchievementGoal::FuelUnlocked, &Globals::diesel, 0, 500000, &Globals::achi1},
    {"ach_quintavel_02", "Biofuel unlocked", AchievementGoal::FuelUnlocked, &Globals::biofuel, 0, 600000, &Globals::achi2},
    {"ach_quintavel_03", "Eco fuel unlocked", AchievementGoal::FuelUnlocked, &Globals::eco, 0, 750000, &Globals::achi3},
    {"ach_quintavel_04", "Hydrogen unlocked", AchievementGoal::FuelUnlocked, &Globals::hydro, 0, 750000, &Globals::achi4},
    {"ach_quintavel_05", "10 days in business", AchievementGoal::DaysLasted, &Globals::days, 10, 750000, &Globals::achi5},
    {"ach_quintavel_06", "20 days in business", AchievementGoal::DaysLasted, &Globals::days, 20, 950000, &Globals::achi6},
    {"ach_quintavel_07", "50 days in business", AchievementGoal::DaysLasted, &Globals::days, 50, 1250000, &Globals::achi7},
    {"ach_quintavel_08", "A fleet of 5 buses", AchievementGoal::FleetSize, nullptr, 5, 500000, &Globals::achi8},
    {"ach_quintavel_09", "A fleet of 10 buses", AchievementGoal::FleetSize, nullptr, 10, 500000, &Globals::achi9},
    {"ach_quintavel_10", "A fleet of 15 buses", AchievementGoal::FleetSize, nullptr, 15, 500000, &Globals::achi10},
}};

inline constexpr double kAchievementWon = 1;
inline constexpr double kAchievementAcknowledged = 2;

// Where a notice shows, and the button on it that acknowledges it.
inline constexpr Point kAchievementNoticeAt{512, 465};
inline constexpr ScreenRect kAchievementAcknowledge{444, 482, 596, 554};
inline constexpr ScreenRect kAchievementNoticeBox{332, 340, 692, 590};
// Beside the notice's medal: the achievement's title and its reward.
inline constexpr Point kAchievementTitleAt{462, 428};
inline constexpr Point kAchievementRewardAt{462, 458};

class Achievements final : public Closable {
public:
    static constexpr int kTestTimer = 0;
    static constexpr double kFirstTest = 180;
    static constexpr double kTestEvery = 360;

    const char* className() const override { return "Achievements"; }
    void onCreate(Game& game) override;
    void onTimer(Game& game, int timer) override;
    // The lowest pending notice, acknowledged by a release on its button; it lies over every panel and takes
    // the presses on it.
    void drawScreen(Game& game, DrawList& out) override;
    bool closeOnEscape(Game& game, long stamp) override;  // acknowledges the notice as its button does

private:
    void testAll(Game& game);
    static void acknowledge(Globals& g, const Achievement& shown);
};

// The achievement whose notice shows now, or nothing: the lowest pending one while notices are shown.
const Achievement* shownAchievement(const Globals& g);

}  // namespace qv
