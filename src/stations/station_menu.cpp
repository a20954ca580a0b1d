// The station panel's screen layer: its buttons act on a left release, then the panel is drawn.
#include <algorithm>
#include <optional>

#include "art/catalog.h"
#include "art/sounds.h"
#include "stations/station.h"
#include "stations/station_actions.h"
#include "stations/station_menu.h"
#include "stations/station_panel.h"
#include "stations/station_row.h"
#include "world/game.h"
#include "world/money_text.h"
#include "world/refusal_line.h"
#include "world/station_registry.h"

namespace qv {

namespace {

// Levels already passed fade far back, the ones beyond the next stay half seen.
constexpr double kPassedLevelAlpha = 0.3;
constexpr double kLaterLevelAlpha = 0.5;
// The price is written in the dark window of the upgrade button.
constexpr double kStationPriceY = kStationButtonY + 15;
constexpr int kPriceFont = 4;
constexpr Colour kPriceColour{246, 239, 217};

void image(DrawList& out, art::Spr sprite, int frame, Point at, double alpha = 1) {
    out.image(Layer::Screen, {.sprite = sprite, .frame = frame, .x = at.x, .y = at.y, .alpha = alpha});
}

// Each level has two pictures: frame 2 (s - 1) + 1 marks it as the station's level, 2 (s - 1) shows it plain.
void drawLevelPicture(DrawList& out, int s, double level, double y) {
    const bool current = s == level;
    const double alpha = current || s == level + 1 ? 1 : s < level ? kPassedLevelAlpha : kLaterLevelAlpha;
    const Point at{kFirstLevelPictureX + kLevelPictureSpacing * (s - 1), y};
    image(out, art::spr_stationramp_01, 2 * (s - 1) + (current ? 1 : 0), at, alpha);
}

}  // namespace

void StationPanel::drawScreen(Game& game, DrawList& out) {
    if (clicked == 1 && game.g.stationclicked == 1 && game.input.released(0, Button::Left) &&
        game.gestures.owns(game, *this)) {
        act(game);
        if (removed()) return;
    }
    if (clicked == 1) game.gestures.show(game, *this, panelStamp_, kStationMenuControls);
    if (game.g.stationclicked == 0 || clicked == 0 || menu == kClosed) return;
    game.gestures.cover(game, imageArea(game.sprites(), art::spr_stationmenu_01, {kStationMenuCentreX, posy0}));
    drawMenu(game, out);
}

// A close while the panel slides away would only put the latches' opening off.
bool StationPanel::closeControlLive(const Game& game) const {
    return clicked == 1 && game.g.stationclicked == 1 && menu != kClosing;
}

bool StationPanel::closeOnEscape(Game& game, long) {
    if (!closeControlLive(game)) return false;
    startClosing();
    return true;
}

// Every button acts while the panel is open, also while it is still sliding in with its buttons unseen.
void StationPanel::act(Game& game) {
    const Input& in = game.input;
    if (releasedIn(in, kStationMenuClose)) startClosing();
    if (releasedIn(in, kStationRemoveButton)) return removeStation(game);
    for (int k = 1; k <= kStationUpgrades; ++k)
        if (releasedIn(in, kStationUpgradeButtons[static_cast<std::size_t>(k - 1)].button)) upgrade(game, k);
}

void StationPanel::upgrade(Game& game, int k) { tellRefusal(game, upgradeStation(game, *this, k)); }

// Nothing is refunded, and the houses a large building replaced do not come back.
void StationPanel::removeStation(Game& game) {
    game.playSound(art::sd_demolish);
    qv::removeStation(game, *this);
}

void StationPanel::drawMenu(Game& game, DrawList& out) const {
    if (!out.recording()) return;
    const std::size_t panel = out.mark();
    image(out, art::spr_stationmenu_01, 0, {kStationMenuCentreX, posy0});
    const double level = stationLevelOfType(type);
    for (int s = 1; s <= kStationTopLevel; ++s) drawLevelPicture(out, s, level, posy1);
    const double alpha = std::clamp(fade, 0.0, 1.0);
    image(out, art::spr_stationbutton_01, 0, {kStationRemoveButtonX, kStationButtonY}, alpha);
    for (int k = 1; k <= kStationUpgrades; ++k) {
        if (level != k) continue;
        const double x = kStationUpgradeButtonX[static_cast<std::size_t>(k - 1)];
        image(out, art::spr_stationbutton_01, k, {x, kStationButtonY}, alpha);
        out.text(Layer::Screen, {.text = moneyText(kStationUpgradeButtons[static_cast<std::size_t>(k - 1)].price),
                                 .x = x,
                                 .y = kStationPriceY,
                                 .font = kPriceFont,
                                 .colour = kPriceColour,
                                 .halign = HAlign::Centre,
                                 .valign = VAlign::Middle,
                                 .alpha = alpha});
    }
    dimAtNight(game.g, out, panel, art::spr_stationmenu_night_01, {kStationMenuCentreX, posy0});
    image(out, art::spr_close, game.g.daytime == 1 ? 1 : 0, {kStationMenuClose.centre.x, posclose});
}

}  // namespace qv
