// The settings bar through clicks: each of its buttons and the marks they leave, the day setting's cycle and
// the day it costs, the mail link, save and quit's two timers, and the new game that deletes the save files
// (or, when one cannot go, says so and keeps the game).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>

#include "art/catalog.h"
#include "art/sounds.h"
#include "buses/bus.h"
#include "persistence/previous_save.h"
#include "persistence/save_set.h"
#include "platform/ini.h"
#include "roads/map_tools_fixture.h"
#include "roads/traffic_light.h"
#include "ui/main_menu.h"
#include "ui/new_game.h"
#include "ui/settings_bar.h"
#include "ui/tutorial.h"
#include "world/game_state.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Adds to the map-tools fixture what the settings bar needs: opening it, finding its images in the
// last frame's draw list, and counting files in the harness's save folder.
class SettingsTest : public MapToolsTest {
protected:
    // The bar answers from the frame after the one that opened it: a press is judged on what the player saw.
    void openSettings() {
        // The settings button is a toggle, so this must be called with the bar closed. On an open
        // bar the click would close it and the assertion below would fail.
        clickButton(kSettingsButton);
        ASSERT_EQ(h.g().settings, 1);
        h.step();
    }
    // A click on a button and the frame after it, which shows what the click changed.
    void clickAndLook(const Circle& button) {
        clickButton(button);
        h.step();
    }
    // Returns a copy of the first match in draw order, so a result stays usable after later steps
    // replace the draw list. A negative frame matches whichever frame of the sprite is drawn.
    std::optional<DrawCommand> screenImage(SpriteId sprite, int frame = -1) {
        for (const DrawCommand& d : h.game().draws.commands())
            if (d.layer == Layer::Screen && d.kind == DrawKind::Image && d.sprite == sprite &&
                (frame < 0 || d.frame == frame))
                return d;
        return std::nullopt;
    }
    // Both lookups search the room on each call and keep no pointer, so they still find the right
    // instance after a new game has replaced the old one.
    GameState& state() { return *h.game().room.first<GameState>(); }
    MainMenu& menu() { return *h.game().room.first<MainMenu>(); }
    void writeSaveFiles() {
        for (const char* name : kSaveFileNames) std::ofstream(h.saveDir() / name) << "[Save]\n";
    }
    // A folder bearing a save file's name counts as well, since exists() does not tell files from
    // folders. The test of the save that cannot be moved relies on this.
    int saveFilesLeft() {
        int n = 0;
        for (const char* name : kSaveFileNames) n += fs::exists(h.saveDir() / name) ? 1 : 0;
        return n;
    }
};

TEST_F(SettingsTest, TheBarShowsItsButtonsWhileOpenAndAnswersNothingWhileClosed) {
    EXPECT_FALSE(screenImage(art::spr_settingsmenu));
    clickButton(kSoundButton);  // the bar is closed: its buttons do nothing
    EXPECT_EQ(h.g().sound, 1);
    openSettings();
    const auto bar = screenImage(art::spr_settingsmenu);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->x, 45);
    EXPECT_EQ(bar->y, 303);
    EXPECT_TRUE(screenImage(art::spr_sidebutton_01, 11));
    clickAndLook(kSettingsButton);
    EXPECT_FALSE(screenImage(art::spr_settingsmenu));
}

// Switching off leaves the play count as it was and switching on adds one. Frame 1 of the buttons'
// sprite is the mark that stands only while the sound is off.
TEST_F(SettingsTest, SoundClicksOnlyWhenItComesBackOn) {
    openSettings();
    const int plays = h.audio().plays();
    clickAndLook(kSoundButton);
    EXPECT_EQ(h.g().sound, 0);
    EXPECT_EQ(h.audio().plays(), plays);
    ASSERT_TRUE(screenImage(art::spr_settingsbuttons, 1));
    EXPECT_EQ(screenImage(art::spr_settingsbuttons, 1)->x, 217);
    clickAndLook(kSoundButton);
    EXPECT_EQ(h.g().sound, 1);
    EXPECT_EQ(h.audio().plays(), plays + 1);
    EXPECT_EQ(h.audio().last(), art::sd_click);
    EXPECT_FALSE(screenImage(art::spr_settingsbuttons, 1));
}

TEST_F(SettingsTest, LightsSwitchOffAndComeBackOnInTheirFirstPhase) {
    // A light needs a junction, so the tee is laid first.
    layTee();
    placeLight(kMid);
    TrafficLight* light = lightOn(kMid);
    ASSERT_NE(light, nullptr);
    openSettings();
    const int plays = h.audio().plays();
    clickAndLook(kLightsButton);
    EXPECT_EQ(h.g().on, 0);
    EXPECT_EQ(h.audio().plays(), plays + 1);  // the click comes before the change
    EXPECT_TRUE(screenImage(art::spr_trafficlights, 0));
    h.step(200);
    EXPECT_EQ(light->forgalom, 0);
    // A value other than 0 makes sure the check below sees a real reset to the first phase and not
    // a leftover.
    light->irany = 5;  // wherever the blinking had got to
    clickAndLook(kLightsButton);
    EXPECT_EQ(h.g().on, 1);
    EXPECT_EQ(light->forgalom, 1);
    EXPECT_EQ(light->irany, 0);
    EXPECT_FALSE(screenImage(art::spr_trafficlights));
}

TEST_F(SettingsTest, DaySettingCyclesRelaysTheMapAndCountsTheDayAgain) {
    struct Case {
        double setting;
        double daytime;
        double alpha;
        int mark;  // frame of spr_settingsbuttons over the button, or -1
    };
    // Each row is the state after one more click, starting from setting 0, so the order of the
    // rows is the order of the cycle: 1, 2, then back to 0.
    const std::array<Case, 3> cases{{{1, 0, 0, 2}, {2, 1, 0, 3}, {0, 0, 0.7, -1}}};
    openSettings();
    h.g().days = 5;
    double days = 5;
    for (const Case& c : cases) {
        clickButton(kDaySettingButton);
        // Each click takes one day off: from 5 the three rows expect 4, 3 and 2.
        days -= 1;
        EXPECT_EQ(h.g().daysetting, c.setting);
        EXPECT_EQ(h.g().days, days);
        EXPECT_EQ(h.g().daytime, c.daytime);
        EXPECT_DOUBLE_EQ(state().alpha, c.alpha);
        // Read before the extra step below, which would already count the timer down. That step is
        // there for the marks, which are looked up in the drawn frame.
        EXPECT_EQ(state().timer(GameState::kRestartTimer), 10);
        EXPECT_EQ(h.audio().last(), art::sd_click);
        h.step();
        // Both marks are checked in every row, so the last one, with -1, demands that neither is
        // drawn.
        EXPECT_EQ(screenImage(art::spr_settingsbuttons, 2).has_value(), c.mark == 2);
        EXPECT_EQ(screenImage(art::spr_settingsbuttons, 3).has_value(), c.mark == 3);
    }
}

TEST_F(SettingsTest, AlwaysNightAtDayThreeGivesTheDayBackTwentyStepsLater) {
    openSettings();
    clickButton(kDaySettingButton);
    h.step(30);  // always day has taken over the timers
    h.g().days = 3;
    clickButton(kDaySettingButton);
    ASSERT_EQ(h.g().daysetting, 2);
    EXPECT_EQ(h.g().days, 2);
    EXPECT_EQ(h.g().daytime, 1);
    // The click took the count from 3 to 2. Nineteen steps leave it there and the twentieth brings
    // it back to 3, so a shift of one step either way fails.
    h.step(19);
    EXPECT_EQ(h.g().days, 2);
    h.step();
    EXPECT_EQ(h.g().days, 3);
    EXPECT_EQ(h.g().daytime, 1);
    EXPECT_EQ(state().timer(GameState::kAlwaysNightTimer), 10800);
}

// However quickly the player clicks on, only the mode chosen last runs its timers: always night after always day
// stays at night and counts one day per tick, with no always-day tick left armed from the click before.
TEST(DaySettingRun, AQuickRunOfSettingsLeavesOnlyTheLastModesTimers) {
    // The restart timer is set to 10 by a click, so 9, 10 and 11 put the second click just before,
    // at and just after its end; 0 is a second click with no step between.
    for (const int stepsBetween : {0, 2, 9, 10, 11, 15}) {
        SCOPED_TRACE(stepsBetween);
        Harness h{7};
        h.step(40);  // the dawn fade of a new game is under way
        h.leftClickScreen(kTutorialClose.centre);
        h.leftClickScreen(kSettingsButton.centre);
        h.step();
        // At day zero a click takes no day off, so the counts of 1 and 2 below come from the ticks
        // alone.
        ASSERT_EQ(h.g().days, 0);
        h.leftClickScreen(kDaySettingButton.centre);
        h.step(stepsBetween);
        h.leftClickScreen(kDaySettingButton.centre);
        ASSERT_EQ(h.g().daysetting, 2);
        const GameState& state = *h.game().room.first<GameState>();
        h.step(40);
        EXPECT_EQ(h.g().daytime, 1);
        EXPECT_EQ(h.g().days, 1);
        // Zero or less means a timer is not running. Timers 0 to 6 must all be idle, leaving the
        // always-night timer checked next as the one that counts.
        for (int t = 0; t < 7; ++t) EXPECT_LE(state.timer(t), 0) << "timer " << t;
        EXPECT_GT(state.timer(GameState::kAlwaysNightTimer), 0);
        // One full period of the always-night timer: exactly one more day may be counted. A
        // leftover always-day tick would show as a further day or as a change to daytime.
        h.step(10800);
        EXPECT_EQ(h.g().daytime, 1);
        EXPECT_EQ(h.g().days, 2);
    }
}

TEST_F(SettingsTest, ADaySettingAtDayZeroLosesNoDay) {
    openSettings();
    ASSERT_EQ(h.g().days, 0);
    clickButton(kDaySettingButton);
    EXPECT_EQ(h.g().days, 0);
}

TEST_F(SettingsTest, TutorialButtonOpensThePagesAtTheFirst) {
    // Starts from no page, a later page and the first page itself; each must end on page 1.
    for (const double page : {0.0, 5.0, 1.0}) {
        h.g().tutorial = page;
        openSettings();
        clickButton(kTutorialButton);
        EXPECT_EQ(h.g().tutorial, 1);
        // Closes the bar again, because openSettings() in the next round would otherwise toggle it
        // shut.
        clickButton(kSettingsButton);
    }
}

TEST_F(SettingsTest, HelpCardsFollowTheActiveToolAndTheButtonHidesThem) {
    toggleHelpCards();
    struct Case {
        Circle button;
        int card;
    };
    // The second number is the frame of the card sprite expected for that tool; the settings bar's
    // own card is frame 11.
    const std::array<Case, 5> cases{{
        {kRoadButton, 6}, {kStationButton, 7}, {kTrafficLightButton, 8}, {kDemolishButton, 9}, {kRepairButton, 10}}};
    for (const Case& c : cases) {
        clickAndLook(c.button);
        ASSERT_TRUE(screenImage(art::spr_infos));
        EXPECT_EQ(screenImage(art::spr_infos)->frame, c.card);
        // A second click puts the tool away, so the next round's card can only come from its own
        // tool.
        clickButton(c.button);
    }
    openSettings();
    h.step();
    ASSERT_TRUE(screenImage(art::spr_infos, 11));
    clickAndLook(kTutorialButton);
    EXPECT_FALSE(screenImage(art::spr_infos)) << "the settings card waits while a tutorial page shows";
    clickAndLook(kTutorialClose);
    ASSERT_TRUE(screenImage(art::spr_infos, 11));
    clickAndLook(kHelpCardsButton);
    EXPECT_EQ(h.g().helpy, 0);
    EXPECT_FALSE(screenImage(art::spr_infos));
    EXPECT_TRUE(screenImage(art::spr_settingsbuttons, 4));
    // With the cards hidden, picking a tool must not bring one back.
    clickAndLook(kRoadButton);
    EXPECT_FALSE(screenImage(art::spr_infos));
}

TEST_F(SettingsTest, ContactOpensANewMailToTheMaker) {
    NullLauncher mail;
    h.game().useLauncher(mail);
    openSettings();
    clickButton(kContactButton);
    ASSERT_EQ(mail.opened().size(), 1u);
    EXPECT_EQ(mail.opened().front(), std::string("mailto:") + kContactAddress + "?subject=Quintavel");
    EXPECT_EQ(h.audio().last(), art::sd_click);
}

// A system without a mail program: one that cannot start to open the address, and one that says so later.
TEST_F(SettingsTest, ContactSaysSoInOneLineWhenNoMailProgramOpens) {
    for (const NullLauncher::Outcome outcome : {NullLauncher::Outcome::Refuses, NullLauncher::Outcome::FailsLater}) {
        // A new harness for each outcome, so a line left standing by the first cannot pass for the
        // second's.
        Harness fresh{7};
        fresh.step(32);
        NullLauncher mail;
        mail.actAs(outcome);
        fresh.game().useLauncher(mail);
        fresh.leftClickScreen(kSettingsButton.centre);
        fresh.step(2);
        fresh.leftClickScreen(kContactButton.centre);
        fresh.step(2);
        ASSERT_EQ(mail.opened().size(), 1u);
        const std::string* line = fresh.game().refusalLine.standing(fresh.game().steps());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(*line, std::string("No mail program opened: write to ") + kContactAddress);
    }
    // The counterpart: with the launcher's default outcome no line may appear.
    NullLauncher mail;
    h.game().useLauncher(mail);
    openSettings();
    clickButton(kContactButton);
    h.step(2);
    EXPECT_EQ(h.game().refusalLine.standing(h.game().steps()), nullptr) << "a mail program that opens says nothing";
}

TEST_F(SettingsTest, SaveAndQuitSavesAfterFiveStepsAndEndsThirtyLater) {
    const auto savesWritten = [&] {
        // Waits for pending writes, so that the counter read from the file is up to date. A
        // missing file counts as zero saves.
        h.game().saves().finishWriting();
        const std::optional<IniFile> save = IniFile::load(h.saveDir() / "Save.ini");
        return save ? save->readNumber("Save", "savecounter", 0) : 0;
    };
    openSettings();
    clickButton(kSaveAndQuitButton);
    h.step(4);
    // The quit timer is not armed until the save has been made, so the program cannot end before
    // it.
    EXPECT_LE(menu().timer(SettingsBar::kQuitTimer), 0);
    // Taken right before the save step, so that saves made earlier do not count towards the one
    // expected.
    const double before = savesWritten();
    h.step();  // the save step
    EXPECT_EQ(savesWritten(), before + 1);
    EXPECT_EQ(menu().timer(SettingsBar::kQuitTimer), 30);
    h.step(29);
    EXPECT_FALSE(h.game().ended());
    h.step();
    EXPECT_TRUE(h.game().ended());
}

// A bus standing under a settings button is not picked by the click that works the button.
TEST_F(SettingsTest, AClickOnAButtonLeavesTheBusUnderItAlone) {
    // Takes the button's centre from screen to window to world through the current view, which
    // gives the map cell lying under the button.
    const Point world = windowToWorld(h.game().view, h.game().input.area(),
                                      screenToWindow(h.game().input.area(), kSoundButton.centre));
    const Cell under = cellOfWorld(world);
    layRoad({under});
    // The bus is placed while the bar is still closed, when its buttons answer nothing, so the
    // click reaches the map.
    h.run("create BusPlacer");
    h.leftClickCell(under);
    h.run("destroy BusPlacer");
    const Bus* bus = h.game().room.first<Bus>();
    ASSERT_NE(bus, nullptr);
    openSettings();
    clickButton(kSoundButton);
    // Shows that the click did reach the button; without this, an unselected bus would prove
    // nothing.
    EXPECT_EQ(h.g().sound, 0);
    EXPECT_EQ(bus->selected, 0);
    EXPECT_EQ(h.g().selected, 0);
}

// The button toggles the question, with a different sound each way: the menu sound when it opens,
// the plain click when it is withdrawn.
TEST_F(SettingsTest, NewGameButtonAsksAndAsksNoMore) {
    openSettings();
    clickAndLook(kNewGameButton);
    EXPECT_EQ(h.g().newgame, 1);
    EXPECT_EQ(h.audio().last(), art::sd_menu);
    ASSERT_TRUE(screenImage(art::spr_newgame, 1));
    EXPECT_EQ(screenImage(art::spr_newgame, 1)->x, 500);
    clickAndLook(kNewGameButton);
    EXPECT_EQ(h.g().newgame, 0);
    EXPECT_EQ(h.audio().last(), art::sd_click);
    EXPECT_FALSE(screenImage(art::spr_newgame));
}

TEST_F(SettingsTest, ARightReleaseOnTheCardMovesTheSaveIntoPreviousAndStartsANewGame) {
    writeSaveFiles();
    // Money and tutorial are set away from a new game's 3000000 and 1, so the checks at the end
    // can only pass if the game really started afresh.
    h.g().money = 5;
    h.g().tutorial = 0;
    const int oldMenu = menu().id();
    openSettings();
    clickButton(kNewGameButton);
    h.pointerAtScreen({500, 134});
    h.leftClick();  // a left release does not start anything
    EXPECT_EQ(saveFilesLeft(), static_cast<int>(kSaveFileCount));
    h.rightClick();
    EXPECT_EQ(saveFilesLeft(), 0);
    for (const char* name : kSaveFileNames)
        EXPECT_TRUE(fs::exists(h.saveDir() / kPreviousSaveFolder / name)) << name << " is kept in previous/";
    // A different id means the menu was created anew, not merely reset.
    EXPECT_NE(menu().id(), oldMenu);
    EXPECT_EQ(h.g().money, 3000000);
    EXPECT_EQ(h.g().settings, 0);
    EXPECT_EQ(h.g().tutorial, 1);
}

// The same point and the same release as in the test before, but with no question open: files and
// bar must stay as they are.
TEST_F(SettingsTest, ARightReleaseWithoutTheQuestionDoesNothing) {
    writeSaveFiles();
    openSettings();
    h.pointerAtScreen({500, 134});
    h.rightClick();
    EXPECT_EQ(saveFilesLeft(), static_cast<int>(kSaveFileCount));
    EXPECT_EQ(h.g().settings, 1);
}

TEST_F(SettingsTest, ASaveThatCannotBeMovedKeepsTheGameAndSaysSo) {
    writeSaveFiles();
    // The file has to go first, as a folder cannot be made under a name already taken by a file.
    // The folder inside keeps Save.ini from being empty, so a plain remove would fail on it too.
    fs::remove(h.saveDir() / "Save.ini");
    fs::create_directories(h.saveDir() / "Save.ini" / "inside");
    h.g().money = 5;
    const int oldMenu = menu().id();
    openSettings();
    clickButton(kNewGameButton);
    h.pointerAtScreen({500, 134});
    h.rightClick();
    EXPECT_EQ(saveFilesLeft(), static_cast<int>(kSaveFileCount));  // nothing went: the folder was found before any file was moved
    EXPECT_EQ(menu().id(), oldMenu);
    EXPECT_EQ(h.g().money, 5);
    // The question is closed even though the new game was refused.
    EXPECT_EQ(h.g().newgame, 0);
    h.step();
    EXPECT_TRUE(screenImage(art::spr_newgamefailed));
    // Together with the step above this makes kMessageSteps in all, after which the message must
    // be gone.
    h.step(static_cast<int>(NewGameConfirmation::kMessageSteps) - 1);
    EXPECT_FALSE(screenImage(art::spr_newgamefailed));
}

}  // namespace
}  // namespace qv::test
