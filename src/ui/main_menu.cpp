#include "ui/main_menu.h"

#include <array>
#include <cstddef>

#include "art/catalog.h"
#include "art/sounds.h"
#include "garage/garage.h"
#include "roads/demolish_tool.h"
#include "roads/repair_tool.h"
#include "roads/road_builder.h"
#include "roads/traffic_light_placer.h"
#include "stations/station_placer.h"
#include "world/controls.h"
#include "world/game.h"
#include "world/saving_notice.h"
#include "world/side_buttons.h"

namespace qv {

namespace {

constexpr Point kOffBoard{-400, -400};  // where a new tool waits until it follows the pointer
constexpr Point kHelpCardCentre{500, 134};
// The desktop family (Windows, macOS, Linux) uses the second half of the help-card frames.
constexpr int kSettingsHelpCard = 11;
constexpr int kSettingsClosedFrame = 10;
constexpr int kSettingsOpenFrame = 11;

template <class Tool>
void createTool(Game& game) {
    if (!game.room.first<Tool>()) game.room.create<Tool>(game, kOffBoard.x, kOffBoard.y);
}
template <class Tool>
void removeTool(Game& game) {
    game.room.removeAll<Tool>();
}

struct ToolButton {
    Circle circle;
    double Globals::*flag;
    int offFrame;  // of spr_sidebutton_01; the next frame shows the tool on
    int helpCard;  // frame of spr_infos
    void (*create)(Game&);
    void (*remove)(Game&);
};

// In the order the buttons are tested.
constexpr std::array<ToolButton, 5> kToolButtons{{
    {kRoadButton, &Globals::roadbuild, 0, 6, createTool<RoadBuilder>, removeTool<RoadBuilder>},
    {kStationButton, &Globals::newstation, 2, 7, createTool<StationPlacer>, removeTool<StationPlacer>},
    {kTrafficLightButton, &Globals::newlamp, 4, 8, createTool<TrafficLightPlacer>, removeTool<TrafficLightPlacer>},
    {kDemolishButton, &Globals::demolish, 6, 9, createTool<DemolishTool>, removeTool<DemolishTool>},
    {kRepairButton, &Globals::repair, 8, 10, createTool<RepairTool>, removeTool<RepairTool>},
}};

void drawButton(const Globals& g, DrawList& out, int frame, Point at) {
    const std::size_t button = out.mark();
    out.image(Layer::Screen, {.sprite = art::spr_sidebutton_01, .frame = frame, .x = at.x, .y = at.y});
    dimAtNight(g, out, button, art::spr_overlayblack, at);
}

void removeAllTools(Game& game) {
    for (const ToolButton& b : kToolButtons) {
        b.remove(game);
        game.g.*b.flag = 0;
    }
}

// One tool at a time: the chosen one exists, the others and the settings bar are gone.
void switchToolOn(Game& game, std::size_t chosen) {
    kToolButtons[chosen].create(game);
    game.g.*kToolButtons[chosen].flag = 1;
    for (std::size_t k = 0; k < kToolButtons.size(); ++k) {
        if (k == chosen) continue;
        kToolButtons[k].remove(game);
        game.g.*kToolButtons[k].flag = 0;
    }
    game.g.settings = 0;
    game.g.newgame = 0;
    game.playSound(art::sd_click);
}

// While the garage shows its bus shop its close control lies over these two buttons, which then only switch off.
bool heldByShop(Game& game, const ToolButton& b) {
    const Garage* garage = game.room.first<Garage>();
    return garage && garage->menu == garage::Shop && (b.flag == &Globals::newstation || b.flag == &Globals::newlamp);
}

void switchToolOff(Game& game, const ToolButton& b) {
    b.remove(game);
    game.g.*b.flag = 0;
    game.playSound(art::sd_click);
}

}  // namespace

void MainMenu::onCreate(Game& game) { stamp_ = game.gestures.open(); }

void MainMenu::drawScreen(Game& game, DrawList& out) {
    tutorial_.drawAndTest(game, *this, out);
    drawSideButtons(game, out);
    drawHelpCard(game, out);
    settingsBar_.drawMarks(game, *this, out);
    testSideButtons(game);
    settingsBar_.test(game, *this);
    speedControl_.drawScreen(game, *this, out);
    if (SettingsBar::quitting(*this)) drawSavingNotice(out);
}

void MainMenu::drawSideButtons(Game& game, DrawList& out) const {
    game.gestures.show(game, *this, stamp_, kSideButtons);
    if (!out.recording()) return;
    for (const ToolButton& b : kToolButtons) {
        const int frame = b.offFrame + (game.g.*b.flag == 1 ? 1 : 0);
        drawButton(game.g, out, frame, b.circle.centre);
    }
    drawButton(game.g, out, kSettingsClosedFrame, kSettingsButton.centre);
    if (game.g.settings == 1) {
        SettingsBar::drawBar(out);
        drawButton(game.g, out, kSettingsOpenFrame, kSettingsButton.centre);
    }
}

void MainMenu::drawHelpCard(Game& game, DrawList& out) const {
    if (game.g.helpy != 1) return;
    int card = -1;
    for (const ToolButton& b : kToolButtons)
        if (game.g.*b.flag == 1) card = b.helpCard;
    // The settings card would cover a tutorial page.
    if (game.g.settings == 1 && game.g.tutorial == 0) card = kSettingsHelpCard;
    if (card < 0) return;
    // A click on the card is the menu's, as one on the tutorial page it lies over is.
    game.gestures.show(game, *this, stamp_, kHelpCardArea);
    const Point c = kHelpCardCentre;
    const std::size_t cardStart = out.mark();
    out.image(Layer::Screen, {.sprite = art::spr_infos, .frame = card, .x = c.x, .y = c.y});
    dimAtNight(game.g, out, cardStart, art::spr_overlayblack_02, c);
}

// Each button toggles once per release; a later button sees the flags the earlier ones left.
void MainMenu::testSideButtons(Game& game) {
    const Input& in = game.input;
    // A panel opened over a button (the shop's close control) takes the click.
    if (!in.released(0, Button::Left) || !game.gestures.owns(game, *this)) return;
    for (std::size_t k = 0; k < kToolButtons.size(); ++k) {
        const ToolButton& b = kToolButtons[k];
        if (!releasedIn(in, b.circle)) continue;
        if (game.g.*b.flag == 0) {
            if (!heldByShop(game, b)) switchToolOn(game, k);
        } else {
            switchToolOff(game, b);
        }
    }
    if (releasedIn(in, kSettingsButton)) {
        if (game.g.settings == 0) {
            removeAllTools(game);
            game.g.settings = 1;
            game.g.newgame = 0;
            game.playSound(art::sd_menu);
        } else {
            SettingsBar::closeBar(game);
        }
    }
}

void MainMenu::onKeyPress(Game& game, int code) {
    speedControl_.onKeyPress(game, code);
    if (code != key::Escape || game.gestures.closeTopmost(game)) return;
    for (const ToolButton& b : kToolButtons)
        if (game.g.*b.flag == 1) switchToolOff(game, b);
}

bool MainMenu::closeOnEscape(Game& game, long stamp) {
    if (stamp == tutorial_.stamp() && game.g.tutorial != 0) {
        Tutorial::close(game);
        return true;
    }
    if (stamp == settingsBar_.stamp() && game.g.settings == 1) {
        SettingsBar::closeOnEscape(game, *this);
        return true;
    }
    return false;
}

}  // namespace qv
