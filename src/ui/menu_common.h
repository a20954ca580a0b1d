// What the MainMenu's panels share: the image family this build shows, and the opening stamp a panel takes
// when it comes on screen, so a gesture over overlapping panels goes to the one opened last.
#pragma once

#include "platform/room.h"
#include "world/game.h"

namespace qv {

// Touch systems show the mobile frames, Windows, macOS and Linux the desktop ones; this build is desktop.
enum class MenuFamily { Mobile, Desktop };
inline constexpr MenuFamily kMenuFamily = MenuFamily::Desktop;

// An image made for both families keeps the mobile frames first and the desktop ones after them.
constexpr int familyFrame(int mobileFrame, int framesPerFamily) {
    return kMenuFamily == MenuFamily::Desktop ? mobileFrame + framesPerFamily : mobileFrame;
}

// A panel's stamp while it shows: taken when it comes on screen, dropped when it goes.
class PanelOpening {
public:
    long follow(Game& game, bool showing) {
        if (!showing) stamp_ = 0;
        else if (stamp_ == 0) stamp_ = game.gestures.open();
        return stamp_;
    }
    // The stamp the last follow gave; 0 while the panel does not show.
    long stamp() const { return stamp_; }

private:
    long stamp_ = 0;
};

}  // namespace qv
