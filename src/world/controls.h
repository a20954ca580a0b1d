// What every control of the screen layer shares: hit areas that act on a release, slides toward a target, the
// blink of message images, the night dimming, and the tool-flag test the panel latches make. The panels live
// in the folders of what they drive (buses/, stations/, garage/) and in ui/ above them, so their common ground
// is world/, the lowest folder every one of them may include.
#pragma once

#include <array>

#include "platform/draw.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/room.h"
#include "world/globals.h"

namespace qv {

// A rectangle of the screen layer from its left-top to its right-bottom corner; like a circle's rim, the
// edges count as inside.
struct ScreenRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

// A control acts when the first pointer releases the button inside it in this frame.
inline bool releasedIn(const Input& in, const Circle& area, Button b = Button::Left) {
    return in.released(0, b) && area.contains(in.gui(0));
}
inline bool releasedIn(const Input& in, const ScreenRect& area, Button b = Button::Left) {
    return in.released(0, b) && area.contains(in.gui(0));
}

// One step of a panel's slide: moves a screen value by `speed` toward its target and stops on it, never past.
double slideToward(double value, double target, double speed);

// Message images blink with a phase that flips every 60 steps on a timer of their own.
inline constexpr double kBlinkSteps = 60;
// Flips the phase 0 <-> 1 and arms the timer for the next flip; call it from that timer's handler.
void blink(Instance& self, int timer, double& phase);

// At night a screen image is dimmed by a black overlay at half opacity drawn over it.
inline constexpr double kNightDim = 0.5;
void dimAtNight(const Globals& g, DrawList& out, SpriteId overlay, Point at);

// The five map tools; a panel of a world object opens only while none of them is on.
inline constexpr std::array<double Globals::*, 5> kMapToolFlags{
    &Globals::roadbuild, &Globals::newstation, &Globals::newlamp, &Globals::demolish, &Globals::repair};
bool noMapToolOn(const Globals& g);

}  // namespace qv
