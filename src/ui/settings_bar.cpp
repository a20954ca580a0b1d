/*
 * Draws the settings bar's marks, turns a left release on it into one of nine actions, and carries
 * save and quit over two timers. The actions change the game's globals, which drawMarks reads
 * again at each draw, so a mark needs no upkeep of its own. drawMarks also renews the opening
 * stamp that other panels compare with, while test asks the gesture rule whether the release
 * belongs to the menu. The timers run on the menu instance passed in, so its owner must hand its
 * timer events to onTimer.
 */
#include "ui/settings_bar.h"

#include <array>

#include "art/catalog.h"
#include "art/sounds.h"
#include "roads/traffic_light.h"
#include "ui/achievements_panel.h"
#include "world/day_night.h"
#include "world/action_result.h"
#include "world/game.h"
#include "world/refusal_line.h"
#include "world/game_state.h"

namespace qv {

namespace {

constexpr Point kBarAt{45, 303};
constexpr double kMarkY = 303;

void saveAndQuit(Game& game, Instance& menu) {
    menu.setTimer(SettingsBar::kSaveTimer, SettingsBar::kSaveDelay);
    game.playSound(art::sd_click);
}

// The click is played after the change, so it is heard only when the sound comes on.
void toggleSound(Game& game, Instance&) {
    game.g.sound = game.g.sound == 1 ? 0 : 1;
    game.playSound(art::sd_click);
}

// The lights are reset before the flag goes up, so switching on starts them afresh; switching off
// only clears the flag.
void toggleLights(Game& game, Instance&) {
    game.playSound(art::sd_click);
    if (game.g.on == 1) {
        game.g.on = 0;
    } else {
        resetAllLights(game);
        game.g.on = 1;
    }
}

void nextDaySetting(Game& game, Instance&) {
    game.playSound(art::sd_click);
    tellRefusal(game, changeDaySetting(game));
}

void openTutorial(Game& game, Instance&) {
    game.g.tutorial = 1;
    game.playSound(art::sd_click);
}

void toggleHelpCards(Game& game, Instance&) {
    game.g.helpy = game.g.helpy == 1 ? 0 : 1;
    game.playSound(art::sd_click);
}

// Where no mail program opens, the line gives the address to write to by other means.
void sayNoMailProgram(Game& game) {
    tellRefusal(game, refused(std::string("No mail program opened: write to ") + kContactAddress));
}

void mailTheMaker(Game& game, Instance&) {
    game.playSound(art::sd_click);
    if (!game.launcher().open(contactMailLink())) sayNoMailProgram(game);
}

void toggleNewGame(Game& game, Instance&) {
    if (game.g.newgame == 0) {
        game.g.newgame = 1;
        game.playSound(art::sd_menu);
    } else {
        game.g.newgame = 0;
        game.playSound(art::sd_click);
    }
}

void toggleAchievementsPanel(Game& game, Instance&) {
    game.playSound(art::sd_click);
    if (AchievementsPanel* panel = game.room.first<AchievementsPanel>()) panel->toggle();
}

// Every action has the same signature so that one table can hold them; saveAndQuit is the one that
// needs the menu, for its timer.
struct BarButton {
    Circle circle;
    void (*act)(Game&, Instance& menu);
};

// In the order the buttons are tested.
constexpr std::array<BarButton, 9> kBarButtons{{
    {kSaveAndQuitButton, saveAndQuit},
    {kSoundButton, toggleSound},
    {kLightsButton, toggleLights},
    {kDaySettingButton, nextDaySetting},
    {kTutorialButton, openTutorial},
    {kHelpCardsButton, toggleHelpCards},
    {kContactButton, mailTheMaker},
    {kNewGameButton, toggleNewGame},
    {kLeaderboardButton, toggleAchievementsPanel},
}};

// The same nine circles as in kBarButtons, in the form the gesture rule takes; a button added to
// one list belongs in the other too.
constexpr std::array<HitArea, 9> kBarControls{kSaveAndQuitButton, kSoundButton,     kLightsButton,
                                              kDaySettingButton,  kTutorialButton,  kHelpCardsButton,
                                              kContactButton,     kNewGameButton,   kLeaderboardButton};

SpriteId barImage() { return kMenuFamily == MenuFamily::Desktop ? art::spr_settingsmenu : art::spr_settingsmenu_02; }

void mark(DrawList& out, SpriteId sprite, int frame, double x) {
    out.image(Layer::Screen, {.sprite = sprite, .frame = frame, .x = x, .y = kMarkY});
}

}  // namespace

// The subject goes in as it stands, which suits a single word; a space or an ampersand in it would
// need percent-encoding.
std::string contactMailLink() { return std::string("mailto:") + kContactAddress + "?subject=" + kContactSubject; }

void SettingsBar::drawBar(DrawList& out) {
    out.image(Layer::Screen, {.sprite = barImage(), .x = kBarAt.x, .y = kBarAt.y});
}

void SettingsBar::drawMarks(Game& game, const Instance& menu, DrawList& out) {
    const Globals& g = game.g;
    const long stamp = opening_.follow(game, g.settings == 1);
    if (stamp != 0) {
        game.gestures.show(game, menu, stamp, kBarControls);
        game.gestures.cover(game, imageArea(game.sprites(), barImage(), kBarAt));
        const std::size_t marks = out.mark();
        // Marks stand for departures from the plain bar: with sound, lights and help cards on and
        // daysetting 0, none is drawn.
        if (g.sound == 0) mark(out, art::spr_settingsbuttons, 1, 217);
        if (g.on == 0) mark(out, art::spr_trafficlights, 0, 307);
        if (g.daysetting == 1) mark(out, art::spr_settingsbuttons, 2, 397);
        if (g.daysetting == 2) mark(out, art::spr_settingsbuttons, 3, 397);
        if (g.helpy == 0) mark(out, art::spr_settingsbuttons, 4, 577);
        // The bar's shade spares the settings button, which has its own.
        dimAtNight(g, out, marks, art::spr_settingsmenu_shade, kBarAt);
    }
    // Outside the test for an open bar, because the card's failure message may still be standing
    // after the bar has closed.
    newGame_.draw(game, out);
}

void SettingsBar::test(Game& game, Instance& menu) {
    // A mail program can fail after open has already returned, so this is asked at each test,
    // before the return for a closed bar.
    if (game.launcher().failedSinceAsked()) sayNoMailProgram(game);
    if (game.g.settings != 1) return;
    const Input& in = game.input;
    if (in.released(0, Button::Left) && game.gestures.owns(game, menu)) {
        // No break is needed: neighbouring centres are at least 89 apart and the radii add up to
        // 80, so one point cannot lie in two circles.
        for (const BarButton& b : kBarButtons)
            if (releasedIn(in, b.circle)) b.act(game, menu);
    }
    newGame_.test(game, menu);
}

void SettingsBar::closeOnEscape(Game& game, Instance& menu) {
    if (game.g.newgame == 1) toggleNewGame(game, menu);
    else closeBar(game);
}

// Clears the confirmation as well, so the bar does not reopen with the question up. The stamp is
// dropped by the next drawMarks.
void SettingsBar::closeBar(Game& game) {
    game.g.settings = 0;
    game.g.newgame = 0;
    game.playSound(art::sd_menu);
}

bool SettingsBar::quitting(const Instance& menu) { return menu.timer(kSaveTimer) > 0 || menu.timer(kQuitTimer) > 0; }

// The save comes 5 steps after the click and the end 30 steps later, 35 in all. Every timer number
// is also passed to the confirmation, which answers only to its own.
void SettingsBar::onTimer(Game& game, Instance& menu, int timer) {
    if (timer == kSaveTimer) {
        game.saves().saveNow(game);
        menu.setTimer(kQuitTimer, kQuitDelay);
    } else if (timer == kQuitTimer) {
        game.endProgram();
    }
    newGame_.onTimer(timer);
}

}  // namespace qv
