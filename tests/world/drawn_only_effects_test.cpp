// Exhaust is made only in frames that are drawn, so it has a random source of its own: a worn fleet plays the
// same game whether or not its frames are drawn.
#include <gtest/gtest.h>

#include <string>

#include "app/dump.h"
#include "support/busy_town.h"
#include "world/effects.h"

namespace qv {
namespace {

// The game's state as the dump shows it, less what only drawn frames fill (the draw list and the particle counts),
// and the next numbers of the game's random source.
std::string gameState(Game& game) {
    Json state = dumpState(game);
    state.erase("draws");
    for (Json& inst : state["instances"])
        if (inst["class"] == "Effects") inst.erase("fields");
    std::string kept = state.dump();
    for (int n = 0; n < 4; ++n) kept += ' ' + std::to_string(game.rng.integer(0, 1 << 30));
    return kept;
}

std::string playWornFleet(Session::Frames frames, int& puffs) {
    const busy::ScratchFolder folder;
    Session session({.seed = busy::kSeed, .saveDir = folder.path(), .autosaveSteps = 1e12});
    EXPECT_TRUE(busy::buildBusyCompany(session));
    Game& game = session.game();
    game.room.each<Bus>([](Bus& b) { b.service1 = 15; });  // worn enough to smoke, not wrecked
    puffs = 0;
    for (int k = 0; k < 20; ++k) {
        session.step(30, frames);
        const Effects& effects = *game.room.first<Effects>();
        puffs += effects.above.count() + effects.middle.count() + effects.below.count();
    }
    return gameState(game);
}

TEST(DrawnOnlyEffects, AWornFleetPlaysTheSameGameWithFramesDrawnOrNot) {
    int drawnPuffs = 0, undrawnPuffs = 0;
    const std::string drawn = playWornFleet(Session::Frames::Every, drawnPuffs);
    const std::string undrawn = playWornFleet(Session::Frames::None, undrawnPuffs);
    EXPECT_GT(drawnPuffs, undrawnPuffs) << "the drawn frames did make smoke";
    EXPECT_EQ(drawn, undrawn);
}

}  // namespace
}  // namespace qv
