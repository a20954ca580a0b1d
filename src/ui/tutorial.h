// The tutorial: eight pages at the top of the screen that walk a new player through the whole game, a click
// turning each page; a new game opens at page 1 and the settings bar's tutorial button opens it there again.
#pragma once

#include "platform/draw.h"
#include "platform/room.h"
#include "ui/menu_common.h"
#include "world/controls.h"

namespace qv {

inline constexpr int kTutorialPages = 8;
inline constexpr ScreenRect kTutorialPage{277, 71, 722, 195};
inline constexpr Circle kTutorialClose{{702, 93}, 30};

class Tutorial {
public:
    // Draws the page of `tutorial` and its close control, dimmed at night, and turns or closes it on a release
    // over them; `menu` is the instance that shows it.
    void drawAndTest(Game& game, const Instance& menu, DrawList& out);
    // The stamp under which the tutorial shows, or 0.
    long stamp() const { return opening_.stamp(); }
    // What the close control does.
    static void close(Game& game);

private:
    PanelOpening opening_;
};

}  // namespace qv
