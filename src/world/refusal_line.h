// The line that tells the player why an action was refused: one short text in the screen layer for 180 frames,
// with a soft sound. A gesture that meets the same refusal again (every step of a drag) shows it once.
#pragma once

#include <string>

namespace qv {

class Game;
class Instance;
struct ActionResult;

class RefusalLine {
public:
    static constexpr long kShownSteps = 180;

    // The reason now standing, or null when no line shows at this step.
    const std::string* standing(long step) const {
        return !text_.empty() && step < shownAt_ + kShownSteps ? &text_ : nullptr;
    }
    // A new press of the first pointer starts a new gesture, whose refusals show again.
    void newGesture() { ++gesture_; }

private:
    friend bool tellRefusal(Game& game, const ActionResult& result);
    std::string text_;
    long shownAt_ = 0;
    long gesture_ = 0;
    long shownInGesture_ = -1;
};

// Shows the reason of a refused action, and plays the soft refusal sound while `sound` is 1; a done action
// shows nothing. Returns whether the action was done.
bool tellRefusal(Game& game, const ActionResult& result);
// The same for a map tool, which sees every release: one that ends a flick of the view, that a side button or a
// panel's control took, or that another object of the map answers, shows no line.
bool tellRefusal(Game& game, const ActionResult& result, const Instance& tool);

}  // namespace qv
