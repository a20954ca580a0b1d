/*
 * Runs the tutorial from the global `tutorial`, where 0 is closed and 1 to 8 is the page shown.
 * The page is drawn before a release changes that value, so a turned page appears on the next
 * call.
 */
#include "ui/tutorial.h"

#include <array>

#include "art/catalog.h"
#include "art/sounds.h"
#include "world/game.h"

namespace qv {

namespace {

constexpr Point kPageCentre{500, 134};
constexpr std::array<HitArea, 2> kTutorialControls{kTutorialPage, kTutorialClose};

// A nonzero value outside 1 to 8 draws no page, yet its close control still shows and works.
bool onPage(double tutorial) { return tutorial >= 1 && tutorial <= kTutorialPages; }

}  // namespace

// The page is turned before the close control is tested, so a click on the close control closes the tutorial
// whatever page it turned to.
void Tutorial::drawAndTest(Game& game, const Instance& menu, DrawList& out) {
    Globals& g = game.g;
    const long stamp = opening_.follow(game, g.tutorial != 0);
    if (stamp != 0) game.gestures.show(game, menu, stamp, kTutorialControls);
    const Input& in = game.input;
    const bool mine = stamp != 0 && in.released(0, Button::Left) && game.gestures.owns(game, menu);
    const std::size_t card = out.mark();
    if (onPage(g.tutorial)) {
        const int page = static_cast<int>(g.tutorial) - 1;
        out.image(Layer::Screen, {.sprite = art::spr_tutorial, .frame = familyFrame(page, kTutorialPages),
                                  .x = kPageCentre.x, .y = kPageCentre.y});
        if (mine && releasedIn(in, kTutorialPage)) {
            g.tutorial = g.tutorial == kTutorialPages ? 0 : g.tutorial + 1;
            game.playSound(art::sd_click);
        }
    }
    // A release on the cross of page 8 has already turned it to 0 and ends here, with one click
    // sound; on page 3 it turns to 4, then closes below.
    if (g.tutorial == 0) return;
    const Point cross = kTutorialClose.centre;
    out.image(Layer::Screen, {.sprite = art::spr_smallclose, .x = cross.x, .y = cross.y});
    dimAtNight(g, out, card, art::spr_overlayblack_02, kPageCentre);
    if (mine && releasedIn(in, kTutorialClose)) close(game);
}

void Tutorial::close(Game& game) {
    // Closing a closed tutorial stays silent.
    if (game.g.tutorial == 0) return;
    game.g.tutorial = 0;
    game.playSound(art::sd_click);
}

}  // namespace qv
