#include "world/controls.h"

#include <algorithm>

namespace qv {

double slideToward(double value, double target, double speed) {
    return value < target ? std::min(value + speed, target) : std::max(value - speed, target);
}

void blink(Instance& self, int timer, double& phase) {
    phase = phase == 0 ? 1 : 0;
    self.setTimer(timer, kBlinkSteps);
}

void dimAtNight(const Globals& g, DrawList& out, SpriteId overlay, Point at) {
    if (g.daytime == 1) out.image(Layer::Screen, {.sprite = overlay, .x = at.x, .y = at.y, .alpha = kNightDim});
}

bool noMapToolOn(const Globals& g) {
    return std::ranges::all_of(kMapToolFlags, [&g](double Globals::*flag) { return g.*flag == 0; });
}

}  // namespace qv
