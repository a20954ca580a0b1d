/*
 * Shared helpers for screen panels, and the tracker that gives a press and its release to one
 * panel. Panels record their hit areas through show; the first tracker call of a step runs follow,
 * which picks the owner from the previous step's records. Later calls in that step reuse the
 * answer.
 */
#include "world/controls.h"

#include <algorithm>

#include "world/game.h"

namespace qv {

double slideToward(double value, double target, double speed) {
    // The clamp stops an overshoot: from 10 toward 12 at speed 5, min(15, 12) gives 12.
    return value < target ? std::min(value + speed, target) : std::max(value - speed, target);
}

void blink(Instance& self, int timer, double& phase) {
    phase = phase == 0 ? 1 : 0;
    self.setTimer(timer, kBlinkSteps);
}

void dimAtNight(const Globals& g, DrawList& out, SpriteId overlay, Point at, double alpha, double depth) {
    if (g.daytime == 1)
        out.image(Layer::Screen, {.sprite = overlay, .x = at.x, .y = at.y, .depth = depth, .alpha = alpha});
}

void PanelGestures::show(const Game& game, const Instance& panel, long stamp, std::span<const HitArea> controls) {
    follow(game);
    shown_.push_back({panel.id(), stamp, game.steps(), controls});
}

bool PanelGestures::owns(const Game& game, const Instance& panel) {
    follow(game);
    // The owner stays set after a gesture ends, so callers pair this with a press or release test.
    return owner_ == panel.id();
}

bool PanelGestures::claimedByOther(const Game& game, const Instance& self) {
    follow(game);
    // A gesture that began outside the recorded controls has no owner and counts as unclaimed.
    return owner_ != kNoPanel && owner_ != self.id();
}

// Called at least once in every step while any panel is open, before a control of that step acts.
void PanelGestures::follow(const Game& game) {
    const long step = game.steps();
    if (step == seenStep_) return;
    // A gesture ends with its release; and a step no panel looked at may have held a press nobody saw.
    if (gestureEnded_ || step != seenStep_ + 1) ownerKnown_ = false;
    seenStep_ = step;
    std::erase_if(shown_, [step](const Shown& s) { return s.step < step - 1; });
    const Input& in = game.input;
    if (in.pressed(0, Button::Left) || (in.released(0, Button::Left) && !ownerKnown_)) {
        owner_ = panelAt(in.gui(0), step - 1);
        ownerKnown_ = true;
    }
    // Only noted here, so the owner still holds for the rest of the release step and is forgotten
    // in the next.
    gestureEnded_ = in.released(0, Button::Left);
}

int PanelGestures::panelAt(Point p, long frame) const {
    const Shown* top = nullptr;
    for (const Shown& s : shown_) {
        // On equal stamps the later record wins, since only a strictly larger stamp keeps its
        // place.
        if (s.step != frame || (top && top->stamp > s.stamp)) continue;
        if (std::ranges::any_of(s.controls, [p](const HitArea& a) { return contains(a, p); })) top = &s;
    }
    return top ? top->panel : kNoPanel;
}

bool noMapToolOn(const Globals& g) {
    return std::ranges::all_of(kMapToolFlags, [&g](double Globals::*flag) { return g.*flag == 0; });
}

}  // namespace qv
