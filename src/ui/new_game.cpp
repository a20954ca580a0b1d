#include "ui/new_game.h"

#include <iostream>

#include "art/catalog.h"
#include "art/sounds.h"
#include "ui/menu_common.h"
#include "world/game.h"
#include "world/refusal_line.h"

namespace qv {

namespace {

constexpr Point kCardCentre{500, 134};
constexpr int kCardFrames = 1;  // per family

}  // namespace

void NewGameConfirmation::draw(Game& game, DrawList& out) const {
    const Globals& g = game.g;
    const bool asking = g.settings == 1 && g.newgame == 1;
    if (!asking && !failed_) return;
    game.gestures.cover(game, kNewGameCard);
    const int frame = asking ? familyFrame(0, kCardFrames) : 0;
    const std::size_t card = out.mark();
    out.image(Layer::Screen, {.sprite = asking ? art::spr_newgame : art::spr_newgamefailed, .frame = frame,
                              .x = kCardCentre.x, .y = kCardCentre.y});
    dimAtNight(g, out, card, art::spr_overlayblack_02, kCardCentre);
}

ActionResult startNewGame(Game& game) {
    // A save still being written would otherwise land after the deletion and bring the old game back.
    game.saves().discardPending();
    if (const auto why = game.saves().moveSaveToPrevious()) {
        std::cerr << "quintavel: no new game, the old save could not be moved aside: " << *why << "\n";
        return refused("No new game: the old save could not be moved aside");
    }
    game.goToScene(Scene::Start);
    return actionDone();
}

// A save that could not be moved leaves the game as it is, and its files where they were.
void NewGameConfirmation::test(Game& game, Instance& menu) {
    Globals& g = game.g;
    if (g.newgame != 1 || g.settings != 1 || !releasedIn(game.input, kNewGameCard, Button::Right)) return;
    game.playSound(art::sd_click);
    if (tellRefusal(game, startNewGame(game))) return;
    g.newgame = 0;
    failed_ = true;
    menu.setTimer(kMessageTimer, kMessageSteps);
}

}  // namespace qv
