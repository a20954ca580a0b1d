// The settings bar: the row of nine round buttons that opens beside the settings button (save and quit, sound,
// traffic lights, day setting, tutorial, help cards, contact, new game, leaderboard), the marks that show their
// settings, the new-game confirmation it asks, and the save-and-quit timers it runs on the MainMenu.
#pragma once

#include <string>

#include "platform/draw.h"
#include "platform/geometry.h"
#include "platform/room.h"
#include "ui/menu_common.h"
#include "ui/new_game.h"

namespace qv {

inline constexpr Circle kSaveAndQuitButton{{127, 307}, 40};
inline constexpr Circle kSoundButton{{217, 307}, 40};
inline constexpr Circle kLightsButton{{306, 307}, 40};
inline constexpr Circle kDaySettingButton{{396, 307}, 40};
inline constexpr Circle kTutorialButton{{487, 307}, 40};
inline constexpr Circle kHelpCardsButton{{577, 307}, 40};
inline constexpr Circle kContactButton{{667, 307}, 40};
inline constexpr Circle kNewGameButton{{757, 307}, 40};
// Opens and closes the achievements and leaderboard panel, which holds the leaderboard upload.
inline constexpr Circle kLeaderboardButton{{847, 307}, 40};

// The maker's contact address; the contact button opens a new mail to it.
inline constexpr const char* kContactAddress = "contact@quintavel.example";
inline constexpr const char* kContactSubject = "Quintavel";
// The mailto: address of a new message to the maker with the game's name as its subject.
std::string contactMailLink();

class SettingsBar {
public:
    // The MainMenu timers of save and quit: the save 5 steps after the release, the end 30 steps after that.
    static constexpr int kSaveTimer = 1;
    static constexpr int kQuitTimer = 2;
    static constexpr double kSaveDelay = 5;
    static constexpr double kQuitDelay = 30;

    // The bar itself, drawn between the closed and the open settings button.
    static void drawBar(DrawList& out);
    // The marks over the bar, the new-game card and the night shade, after the help card.
    void drawMarks(Game& game, const Instance& menu, DrawList& out);
    // The bar's buttons and the confirmation, in their order, after the side buttons.
    void test(Game& game, Instance& menu);
    void onTimer(Game& game, Instance& menu, int timer);
    // Whether save and quit is under way on the menu's timers, from the release to the end.
    static bool quitting(const Instance& menu);
    // The stamp under which the bar shows, or 0.
    long stamp() const { return opening_.stamp(); }
    // Esc on the open bar: the new-game button takes a confirmation away, otherwise the settings button closes
    // the bar.
    static void closeOnEscape(Game& game, Instance& menu);
    // The settings button's work on an open bar: the bar and its confirmation close.
    static void closeBar(Game& game);

private:
    PanelOpening opening_;
    NewGameConfirmation newGame_;
};

}  // namespace qv
