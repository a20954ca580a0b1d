#include "ui/speed_control.h"

#include <string>

#include "art/sounds.h"
#include "world/game.h"

namespace qv {

namespace {

constexpr std::array<HitArea, 4> kStrip{kPauseButton, kSpeedButtons[0], kSpeedButtons[1], kSpeedButtons[2]};
constexpr int kLabelFont = 4;
// The side buttons' blue with their dark rim; the speed that runs in amber, a pause in red.
constexpr Colour kRim{16, 38, 66};
constexpr Colour kIdle{34, 104, 178};
constexpr Colour kChosen{250, 186, 48};
constexpr Colour kPausedColour{196, 44, 40};
constexpr Colour kLabel{255, 255, 255};
constexpr double kRimWidth = 3;

// A face and its label. The faces dim at night like the side buttons, but the amber of the speed that runs is a
// lamp and stays lit, its label dark on it, so the state reads by night as by day.
struct Look {
    Colour face;
    Colour label;
    bool dimsAtNight;
};
constexpr Look kIdleLook{kIdle, kLabel, true};
constexpr Look kChosenLook{kChosen, kRim, false};
constexpr Look kPausedLook{kPausedColour, kLabel, true};

void togglePause(Game& game) { game.speed.paused = !game.speed.paused; }

// Choosing a speed also resumes a paused game: the player asked for the simulation to run.
void chooseSpeed(Game& game, std::size_t k) {
    game.speed.speed = kSpeeds[k];
    game.speed.paused = false;
}

Colour dimmed(const Globals& g, Colour c) {
    if (g.daytime != 1) return c;
    const auto half = [](unsigned char v) { return static_cast<unsigned char>(v * kNightDim); };
    return {half(c.r), half(c.g), half(c.b)};
}

void drawButton(const Game& game, DrawList& out, const ScreenRect& r, const Look& look, const std::string& label) {
    out.rect(Layer::Screen, {.x = r.left, .y = r.top, .w = r.right - r.left, .h = r.bottom - r.top,
                             .colour = dimmed(game.g, kRim)});
    out.rect(Layer::Screen, {.x = r.left + kRimWidth,
                             .y = r.top + kRimWidth,
                             .w = r.right - r.left - 2 * kRimWidth,
                             .h = r.bottom - r.top - 2 * kRimWidth,
                             .colour = look.dimsAtNight ? dimmed(game.g, look.face) : look.face});
    out.text(Layer::Screen, {.text = label,
                             .x = (r.left + r.right) / 2,
                             .y = (r.top + r.bottom) / 2,
                             .font = kLabelFont,
                             .colour = look.label,  // never dimmed, so the state stays legible
                             .halign = HAlign::Centre,
                             .valign = VAlign::Middle});
}

}  // namespace

void SpeedControl::onKeyPress(Game& game, int code) const {
    if (code == key::Space) togglePause(game);
    for (std::size_t k = 0; k < kSpeeds.size(); ++k)
        if (code == key::Digit1 + static_cast<int>(k)) chooseSpeed(game, k);
}

void SpeedControl::drawScreen(Game& game, const Instance& menu, DrawList& out) const {
    const Input& in = game.input;
    if (game.gestures.owns(game, menu)) {
        bool acted = false;
        if (releasedIn(in, kPauseButton)) {
            togglePause(game);
            acted = true;
        }
        for (std::size_t k = 0; k < kSpeedButtons.size(); ++k)
            if (releasedIn(in, kSpeedButtons[k])) {
                chooseSpeed(game, k);
                acted = true;
            }
        if (acted) game.playSound(art::sd_click);
    }
    game.gestures.show(game, menu, kStamp, kStrip);
    if (!out.recording()) return;  // the labels' strings are made only for a frame somebody sees
    const GameSpeed& s = game.speed;
    drawButton(game, out, kPauseButton, s.paused ? kPausedLook : kIdleLook, s.paused ? "PAUSED" : "PAUSE");
    for (std::size_t k = 0; k < kSpeedButtons.size(); ++k)
        drawButton(game, out, kSpeedButtons[k], !s.paused && s.speed == kSpeeds[k] ? kChosenLook : kIdleLook,
                   std::to_string(kSpeeds[k]) + "\u00d7");
}

}  // namespace qv
