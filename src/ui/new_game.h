// The new-game confirmation: while the settings bar shows it, a right-button release on it moves the saved
// company out of the way (into "previous/") and restarts the game from its first scene, which then starts a new
// game; a save that cannot be moved stops it there with a message, and the game goes on.
#pragma once

#include "platform/draw.h"
#include "platform/room.h"
#include "world/action_result.h"
#include "world/controls.h"

namespace qv {

inline constexpr ScreenRect kNewGameCard{277, 71, 722, 195};

// Moves the saved company aside and restarts the game from its first scene, which starts a new game; refused,
// with the game left as it is, when the save cannot be moved.
ActionResult startNewGame(Game& game);

class NewGameConfirmation {
public:
    // The MainMenu timer that takes the failure message down again.
    static constexpr int kMessageTimer = 4;
    static constexpr double kMessageSteps = 300;

    void draw(Game& game, DrawList& out) const;
    // A right release on the card while it shows.
    void test(Game& game, Instance& menu);
    void onTimer(int timer) {
        if (timer == kMessageTimer) failed_ = false;
    }

private:
    bool failed_ = false;  // the last confirmation could not delete the old save
};

}  // namespace qv
