#include "roads/crack_spawner.h"

#include "roads/crack.h"
#include "roads/road_shapes.h"
#include "world/cell_codes.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr double kFirstTry = 60;
constexpr double kTryEvery = 180;
constexpr int kTriesPerFiring = 2;
// The picks run to 48 on both axes; column 48 is off the board and never cracks.
constexpr int kPickLow = 2;
constexpr int kPickHigh = 48;
}  // namespace

void CrackSpawner::onCreate(Game&) { setTimer(kSpawnTimer, kFirstTry); }

// Once the limit is reached the spawner stays quiet until the game scene starts again, repairs or not.
void CrackSpawner::onTimer(Game& game, int timer) {
    if (timer != kSpawnTimer || game.room.count<Crack>() >= kCrackLimit) return;
    for (int k = 0; k < kTriesPerFiring; ++k) tryCrack(game);
    setTimer(kSpawnTimer, kTryEvery);
}

void CrackSpawner::tryCrack(Game& game) {
    const int i = game.rng.integer(kPickLow, kPickHigh);
    const int j = game.rng.integer(kPickLow, kPickHigh);
    const Cell c{i, j};
    if (isRoadCode(game.dsroad.read(i, j)) && game.dshouse.read(i, j) != kReservedCell && !crackOn(game, c))
        addCrack(game, c);
}

}  // namespace qv
