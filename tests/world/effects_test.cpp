/*
 * Checks particle motion and looks against numbers worked out by hand, then the effects of a
 * running game. The first tests drive a ParticleSystem alone, with its own type table and random
 * source, so nothing else adds particles to it. The fixture's tests set off coins, smoke or an
 * explosion in the harness's game, step it, and read particle counts, object counts or the frame's
 * draw commands. Step counts matter, because lifetimes, growth and animation are pinned to the
 * exact step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/catalog.h"
#include "support/harness.h"
#include "world/effects.h"
#include "world/explosion.h"
#include "world/game.h"

namespace qv::test {
namespace {

// The Effects object is looked up after a first step and only borrowed from the room; a null
// result is a fatal failure in SetUp, so the test body doesn't run.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.step(1);
        effects = h.game().room.first<Effects>();
        ASSERT_NE(effects, nullptr);
    }
    int total() const { return effects->above.count() + effects->middle.count() + effects->below.count(); }
    Harness h{7};
    Effects* effects = nullptr;
};

TEST(ParticleTest, CoinsRiseThenGravityPullsThemDownWithinTheirLife) {
    const auto types = defaultParticleTypes();
    Rng rng{3};
    ParticleSystem system{0};
    for (int n = 0; n < 200; ++n) system.emit(types, particle::coin, {500, 500}, rng);
    const auto heights = [&] {
        std::vector<double> y;
        for (const Particle& p : system.particles()) y.push_back(p.y);
        return y;
    };
    for (const Particle& p : system.particles()) {
        EXPECT_GE(p.life, 40);
        EXPECT_LE(p.life, 70);
        EXPECT_GE(p.size, 0.2);
        EXPECT_LE(p.size, 0.5);
    }
    system.step(types, rng, rng);
    const std::vector<double> first = heights();
    // Screen y grows downward, so 500 - y is the rise. The lower bound is speed 3 at 70 degrees, 3
    // * sin 70 = about 2.82.
    for (double y : first) {
        EXPECT_GE(500 - y, 3 * std::sin(70 * std::numbers::pi / 180) - 1e-9);  // rose by about 3 to 5
        EXPECT_LE(500 - y, 5);
    }
    system.step(types, rng, rng);
    const std::vector<double> second = heights();
    for (std::size_t k = 0; k < first.size(); ++k) {
        const double rise1 = 500 - first[k], rise2 = first[k] - second[k];
        EXPECT_NEAR(rise1 - rise2, 0.099, 0.002);  // gravity takes 0.099 off the rise every step
    }
    // Two steps are already done, so this loop ends after step 39 and the next after step 69. A
    // coin of life L is gone on its L-th step, which leaves only lives of 70 for the last call.
    for (int s = 3; s <= 39; ++s) system.step(types, rng, rng);
    EXPECT_EQ(system.count(), 200);  // no coin lives less than 40 steps
    for (int s = 40; s <= 69; ++s) system.step(types, rng, rng);
    for (const Particle& p : system.particles()) EXPECT_EQ(p.life, 70);
    system.step(types, rng, rng);
    EXPECT_EQ(system.count(), 0);
}

// A particle whose direction turns by its increment runs round a circle counter-clockwise (up on screen first
// for one heading +x), its image turned along; a whole turn brings it back where it started.
TEST(ParticleTest, DirectionIncrementTurnsTheMotionAroundACircle) {
    // At 1.0 the 360 steps make a whole turn; at 0.0005 they add up to just 0.18 degrees, which
    // shows that tiny increments accumulate instead of being rounded away.
    for (const double increment : {1.0, 0.0005}) {
        ParticleType t;
        t.life = {400, 400};
        t.speed = {{1, 1}, 0, 0};
        t.direction = {{0, 0}, increment, 0};
        t.orientationFollowsMotion = true;
        t.gravity = 0;
        const std::array<ParticleType, 1> types{t};
        Rng rng{3};
        ParticleSystem system{0};
        system.emit(types, 0, {500, 500}, rng);
        // The fixed life of 400 outlasts the 360 steps, so this particle stays in the system while
        // the reference is in use.
        const Particle& p = system.particles().at(0);
        Point expected{500, 500};
        for (int s = 0; s < 360; ++s) {
            // The heading for step s has turned s times, not s + 1: the particle moves first and
            // turns afterwards, so its first step is straight along +x.
            const double heading = s * increment * std::numbers::pi / 180;
            expected.x += std::cos(heading);
            expected.y -= std::sin(heading);
            system.step(types, rng, rng);
            if (s == 179 && increment == 1) {
                // Steps along 0, 1, ... 179 degrees: their cosines cancel but the first, their sines add up to cot(0.5).
                EXPECT_NEAR(p.x, 501, 1e-9);
                EXPECT_NEAR(p.y, 500 - 1 / std::tan(0.5 * std::numbers::pi / 180), 1e-9);
            }
        }
        EXPECT_NEAR(p.x, expected.x, 1e-9) << increment;
        EXPECT_NEAR(p.y, expected.y, 1e-9) << increment;
        // The remainder compares angles modulo 360, so 0 and 360 both pass after the whole turn.
        EXPECT_NEAR(std::remainder(p.shownAngle - 360 * increment, 360), 0, 1e-9) << increment;
    }
}

struct SmokeLook {
    ParticleTypeId type;
    int shortest, longest;               // life in steps
    Colour startTint, middleTint;
    double startAlpha, middleAlpha;
};
class SmokeLookTest : public ::testing::TestWithParam<SmokeLook> {};

// Both smokes start black; A turns grey and fades out, B fades in and out.
TEST_P(SmokeLookTest, LifeTintAndOpacityFollowTheType) {
    const SmokeLook& c = GetParam();
    auto types = defaultParticleTypes();
    Rng rng{5};
    ParticleSystem system{0};
    int shortest = 1000, longest = 0;
    // Lives are drawn at random, so it takes many particles for both ends of the range to turn up;
    // 400 are enough for the widest case, 10 to 50.
    for (int n = 0; n < 400; ++n) system.emit(types, c.type, {0, 0}, rng);
    for (const Particle& p : system.particles()) {
        shortest = std::min(shortest, p.life);
        longest = std::max(longest, p.life);
    }
    EXPECT_EQ(shortest, c.shortest);
    EXPECT_EQ(longest, c.longest);

    // A fixed life of 10 in this local table puts step 5 exactly halfway, where the middle tint
    // and opacity are expected.
    types[c.type].life = {10, 10};
    ParticleSystem one{0};
    one.emit(types, c.type, {0, 0}, rng);
    // Each call draws into a fresh list, so command 0 is the lone particle as it looks now; at()
    // throws if nothing was drawn.
    const auto look = [&] {
        DrawList frame;
        one.draw(types, View{-50, -50, 100, 100}, art::sprites(), frame);
        return frame.commands().at(0);
    };
    EXPECT_EQ(look().colour, c.startTint);
    EXPECT_DOUBLE_EQ(look().alpha, c.startAlpha);
    for (int s = 0; s < 5; ++s) one.step(types, rng, rng);
    EXPECT_EQ(look().colour, c.middleTint);
    EXPECT_DOUBLE_EQ(look().alpha, c.middleAlpha);
}

INSTANTIATE_TEST_SUITE_P(Types, SmokeLookTest,
                         ::testing::Values(SmokeLook{particle::my_smoke_power_plant, 5, 20, kBlack, {64, 64, 64}, 0.5, 0.2},
                                           SmokeLook{particle::my_smoke_power_plant_2, 10, 50, kBlack, kBlack, 0, 0.5}));

TEST_F(EffectsTest, CoinBurstGoesAboveTheMapWithAnimatedFrames) {
    coinBurst(h.game(), 3300, 1800, 20);  // inside the home view
    EXPECT_EQ(effects->above.count(), 20);
    EXPECT_LT(effects->above.depth(), -1000);
    h.step(3);
    int coins = 0;
    for (const DrawCommand& c : h.game().draws.commands()) {
        if (c.sprite != art::spr_coin) continue;
        ++coins;
        // Three steps give frame 3: the coin image advances one frame a step from 0.
        EXPECT_EQ(c.frame, 3);
        EXPECT_EQ(c.depth, effects->above.depth());
    }
    EXPECT_EQ(coins, 20);
}

TEST_F(EffectsTest, SmokeSizesGrowFromTheirSmallStart) {
    for (int n = 0; n < 50; ++n) smoke(h.game(), 3000, 1700, 0.1, 1);
    // One smoke call makes three particles, so 50 calls make 150, spread over the three systems.
    EXPECT_EQ(total(), 150);
    EXPECT_GE(effects->above.count(), 50);
    std::vector<double> before;
    for (const ParticleSystem* s : {&effects->above, &effects->middle, &effects->below}) {
        for (const Particle& p : s->particles()) {
            EXPECT_GE(p.size, 0.001);
            EXPECT_LT(p.size, 0.03);
            EXPECT_LE(std::hypot(p.x - 3000, p.y - 1700), 0.1);
            // A particle of life 1 is gone after the next step, so its size is left out. The later
            // comparison by index needs both passes to visit the systems in the same order and
            // survivors to keep theirs.
            if (p.life > 1) before.push_back(p.size);
        }
    }
    h.step(1);
    std::vector<double> after;
    for (const ParticleSystem* s : {&effects->above, &effects->middle, &effects->below})
        for (const Particle& p : s->particles()) after.push_back(p.size);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < after.size(); ++k) EXPECT_NEAR(after[k], before[k] + 0.005, 1e-12);
    h.step(50);
    EXPECT_EQ(total(), 0);
}

TEST_F(EffectsTest, ExplosionIsGoneExactly130StepsAfterItAppeared) {
    h.game().room.create<Explosion>(h.game(), 3000, 1700);
    h.step(129);
    ASSERT_EQ(h.game().room.count<Explosion>(), 1);
    h.step(1);
    EXPECT_EQ(h.game().room.count<Explosion>(), 0);
}

TEST_F(EffectsTest, ExplosionAnimatesAtHalfAFramePerStepScaled) {
    Explosion& e = h.game().room.create<Explosion>(h.game(), 3000, 1700);
    h.step(5);
    EXPECT_DOUBLE_EQ(e.frame, 2.5);
    const auto& cmds = h.game().draws.commands();
    const auto it = std::find_if(cmds.begin(), cmds.end(), [](const DrawCommand& c) { return c.sprite == art::spr_explosion; });
    ASSERT_NE(it, cmds.end());
    EXPECT_EQ(it->frame, 2);
    EXPECT_EQ(it->xscale, 1.8);
    h.step(32);
    // 37 steps at half a frame make 18.5, and 18.5 - 16 = 2.5.
    EXPECT_DOUBLE_EQ(e.frame, 2.5);  // 16 frames: the animation starts over every 32 steps
}

}  // namespace
}  // namespace qv::test
