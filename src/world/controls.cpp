#include "world/controls.h"

#include <algorithm>

#include "art/catalog.h"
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

void dimAtNight(const Globals& g, DrawList& out, std::size_t panelStart, SpriteId overlay, Point at, double alpha,
                double depth) {
    if (g.daytime != 1) return;
    out.image(Layer::Screen, {.sprite = overlay, .x = at.x, .y = at.y, .depth = depth, .alpha = alpha});
    // Above the overlay at its depth or nearer, where the panel itself drew them nearer still. An image that the
    // panel covered with another at the same point (a button under its locked face) keeps its words covered.
    const auto coveredLater = [overlay](const DrawCommand& c, std::span<const DrawCommand> later) {
        return std::any_of(later.begin(), later.end(), [&](const DrawCommand& d) {
            return d.layer == Layer::Screen && d.kind == DrawKind::Image && d.sprite != overlay && d.x == c.x &&
                   d.y == c.y;
        });
    };
    out.repeat(panelStart, [depth, &coveredLater](const DrawCommand& c, std::span<const DrawCommand> later)
                               -> std::optional<DrawCommand> {
        if (c.layer != Layer::Screen) return std::nullopt;
        DrawCommand again = c;
        again.depth = std::min(c.depth, depth);
        if (c.kind == DrawKind::Text) return again;
        if (c.kind != DrawKind::Image || art::letteringOf(c.sprite) == kNoSprite || coveredLater(c, later))
            return std::nullopt;
        again.sprite = art::letteringOf(c.sprite);
        return again;
    });
}

ScreenRect imageArea(SpriteTable sprites, SpriteId sprite, Point at) {
    const SpriteMeta& m = sprites[static_cast<std::size_t>(sprite)];
    const double left = at.x - m.originX;
    const double top = at.y - m.originY;
    return {left, top, left + m.width, top + m.height};
}

ScreenRect imagePart(SpriteTable sprites, SpriteId sprite, Point at, ScreenRect part) {
    const ScreenRect image = imageArea(sprites, sprite, at);
    return {image.left + part.left, image.top + part.top, image.left + part.right, image.top + part.bottom};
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

// Only a step with a left press or release has a gesture to belong to; the last one's owner says nothing of a
// right click.
bool PanelGestures::claimedByOther(const Game& game, const Instance& self) {
    follow(game);
    const Input& in = game.input;
    const bool leftGesture = in.pressed(0, Button::Left) || in.released(0, Button::Left);
    return leftGesture && owner_ != kNoPanel && owner_ != self.id();
}

void PanelGestures::cover(const Game& game, ScreenRect card) {
    follow(game);
    covered_.push_back({game.steps(), card});
}

bool PanelGestures::onScreenLayer(const Game& game, Button b) {
    follow(game);
    return screenGesture_.at(static_cast<std::size_t>(b));
}

bool PanelGestures::covers(const Game& game, Point p) {
    follow(game);
    return shownAt(p, game.steps() - 1);
}

// Of the areas one panel showed under one stamp, the last shown is asked first; asking it twice does no harm.
bool PanelGestures::closeTopmost(Game& game) {
    follow(game);
    std::vector<Shown> open;
    for (auto s = shown_.rbegin(); s != shown_.rend(); ++s)
        if (s->step == game.steps() - 1) open.push_back(*s);
    std::stable_sort(open.begin(), open.end(), [](const Shown& a, const Shown& b) { return a.stamp > b.stamp; });
    for (const Shown& s : open) {
        Closable* panel = game.room.find<Closable>([&](const Closable& c) { return c.id() == s.panel; });
        if (panel && panel->closeOnEscape(game, s.stamp)) return true;
    }
    return false;
}

void PanelGestures::answerNextRelease(const Game& game, const Instance& taker) {
    answerer_ = taker.id();
    answeredFrame_ = game.steps() + 1;
}

bool PanelGestures::releaseAnsweredByOther(const Game& game, const Instance& self) const {
    return game.input.released(0, Button::Left) && answeredFrame_ == game.steps() && answerer_ != self.id();
}

// Called at least once in every step while any panel is open, before a control of that step acts.
void PanelGestures::follow(const Game& game) {
    const long step = game.steps();
    if (step == seenStep_) return;
    // A gesture ends with its release; and a step no panel looked at may have held a press nobody saw.
    const bool unseenStep = step != seenStep_ + 1;
    if (gestureEnded_ || unseenStep) ownerKnown_ = false;
    seenStep_ = step;
    std::erase_if(shown_, [step](const Shown& s) { return s.step < step - 1; });
    std::erase_if(covered_, [step](const Covered& c) { return c.step < step - 1; });
    const Input& in = game.input;
    const Point at = in.gui(0);
    // A press before the first frame was shown is judged at its release, like one nobody saw.
    const bool frameShown = std::ranges::any_of(shown_, [step](const Shown& s) { return s.step == step - 1; });
    if ((in.pressed(0, Button::Left) && frameShown) || (in.released(0, Button::Left) && !ownerKnown_)) {
        owner_ = panelAt(at, step - 1);
        ownerKnown_ = true;
    }
    gestureEnded_ = in.released(0, Button::Left);
    for (const Button b : {Button::Left, Button::Right}) {
        const auto k = static_cast<std::size_t>(b);
        if (unseenStep) pressedOnScreen_.at(k) = false;
        if (in.pressed(0, b)) pressedOnScreen_.at(k) = frameShown && shownAt(at, step - 1);
        screenGesture_.at(k) = (in.pressed(0, b) || in.released(0, b)) &&
                               (pressedOnScreen_.at(k) || (in.released(0, b) && shownAt(at, step - 1)));
        if (in.released(0, b)) pressedOnScreen_.at(k) = false;
    }
}

PanelGestures::Hit PanelGestures::hitAt(Point p, long frame) const {
    Hit top;
    for (const Shown& s : shown_) {
        if (s.step != frame || (top.panel && top.panel->stamp > s.stamp)) continue;
        const auto under = std::ranges::find_if(s.controls, [p](const HitArea& a) { return contains(a, p); });
        if (under != s.controls.end()) top = {&s, &*under};
    }
    return top;
}

int PanelGestures::panelAt(Point p, long frame) const {
    const Hit top = hitAt(p, frame);
    return top.panel ? top.panel->panel : kNoPanel;
}

const HitArea* PanelGestures::controlShownAt(const Game& game, Point p) const {
    return hitAt(p, game.steps() - 1).control;
}

bool PanelGestures::shownAt(Point p, long frame) const {
    const auto under = [p](const HitArea& a) { return contains(a, p); };
    return std::ranges::any_of(shown_, [&](const Shown& s) {
               return s.step == frame && std::ranges::any_of(s.controls, under);
           }) ||
           std::ranges::any_of(covered_, [&](const Covered& c) { return c.step == frame && c.card.contains(p); });
}

bool releasedOnMap(Game& game, Button b) {
    return game.input.released(0, b) && !game.gestures.onScreenLayer(game, b);
}

bool noMapToolOn(const Globals& g) {
    return std::ranges::all_of(kMapToolFlags, [&g](double Globals::*flag) { return g.*flag == 0; });
}

}  // namespace qv
