#include "world/refusal_line.h"

#include <algorithm>

#include "art/sounds.h"
#include "world/action_result.h"
#include "world/game.h"
#include "world/side_buttons.h"

namespace qv {

bool tellRefusal(Game& game, const ActionResult& result) {
    if (result.done()) return true;
    RefusalLine& line = game.refusalLine;
    const bool repeat = line.shownInGesture_ == line.gesture_ && line.text_ == result.refusal &&
                        line.standing(game.steps());
    if (repeat) return false;
    line.text_ = result.refusal;
    line.shownAt_ = game.steps();
    line.shownInGesture_ = line.gesture_;
    game.playSound(art::sd_refuse);
    return false;
}

namespace {

// A release on a side button switches tools; whatever the tool did under it was no attempt of the player's.
bool onSideButton(const Game& game) {
    const Point p = game.input.gui(0);
    return std::ranges::any_of(kSideButtons, [p](const HitArea& b) { return contains(b, p); });
}

}  // namespace

bool tellRefusal(Game& game, const ActionResult& result, const Instance& tool) {
    // A release that ends a flick of the view was no attempt either, whatever the tool did with it; nor was one
    // that another object answers.
    const bool noAttempt = game.g.scrolling == 1 || onSideButton(game) || game.gestures.claimedByOther(game, tool) ||
                           game.gestures.releaseAnsweredByOther(game, tool);
    if (!result.done() && noAttempt) return false;
    return tellRefusal(game, result);
}

}  // namespace qv
