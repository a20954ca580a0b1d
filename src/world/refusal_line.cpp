#include "world/refusal_line.h"

#include "art/sounds.h"
#include "world/action_result.h"
#include "world/game.h"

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

bool tellRefusal(Game& game, const ActionResult& result, const Instance& tool) {
    if (!result.done() && game.gestures.claimedByOther(game, tool)) return false;
    return tellRefusal(game, result);
}

}  // namespace qv
