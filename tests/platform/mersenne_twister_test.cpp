#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "platform/mersenne_twister.h"

namespace qv {
namespace {

// The game's replays hold it to the standard sequence: every seed, across many refills and after a reseed.
TEST(MersenneTwister64, DrawsTheStandardSequence) {
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{7}, std::uint64_t{5489}, ~std::uint64_t{0}}) {
        MersenneTwister64 mine(seed);
        std::mt19937_64 standard(seed);
        for (int n = 0; n < 2000; ++n) ASSERT_EQ(mine(), standard()) << "seed " << seed << ", draw " << n;
        mine.seed(seed + 1);
        standard.seed(seed + 1);
        for (int n = 0; n < 700; ++n) ASSERT_EQ(mine(), standard()) << "reseeded " << seed + 1 << ", draw " << n;
    }
    MersenneTwister64 unseeded;
    std::mt19937_64 standardUnseeded;
    EXPECT_EQ(unseeded(), standardUnseeded());
    std::uniform_real_distribution<double> range(-2, 3);
    MersenneTwister64 mine(11);
    std::mt19937_64 standard(11);
    for (int n = 0; n < 1000; ++n) ASSERT_EQ(range(mine), range(standard));
}

}  // namespace
}  // namespace qv
