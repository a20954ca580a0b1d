/*
 * Checks every synthesized sound effect for length, loudness, quiet ends and repeatability, and
 * that no two sounds match. A table pairs each sound with its longest allowed duration and feeds
 * the parameterized tests, which synthesize the samples afresh each time.
 */
#include "art/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <span>

namespace qv::art {
namespace {

struct Bound {
    Sd sound;
    int max_ms;
};

// The array size ties the table to the sound count: an extra row does not compile, and a missing
// one leaves a limit of 0 ms, which the length test fails.
constexpr std::array<Bound, kSoundCount> kBounds{{
    {sd_click, 50},
    {sd_menu, 220},
    {sd_road, 170},
    {sd_demolish, 380},
    {sd_repair, 270},
    {sd_tl, 200},
    {sd_coin, 320},
    {sd_newstation, 400},
    {sd_bus, 860},
    {sd_explosion, 1120},
    {sd_refuse, 240},
}};

int peak_of(std::span<const std::int16_t> samples) {
    int peak = 0;
    // Widened to int, -32768 has the magnitude 32768, which 16 bits cannot hold.
    for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

class SoundTest : public ::testing::TestWithParam<Bound> {};

TEST_P(SoundTest, IsShortLoudEnoughAndNeverClips) {
    const auto samples = synthesize(GetParam().sound);
    ASSERT_FALSE(samples.empty());
    // Multiplying comes first because 50 / 1000 is 0 in whole numbers.
    EXPECT_LE(samples.size(), static_cast<std::size_t>(kSampleRate * GetParam().max_ms / 1000));
    // Peak near -6 dBFS: loud enough to hear, far from clipping.
    EXPECT_GT(peak_of(samples), 14000);
    EXPECT_LT(peak_of(samples), 19000);
}

TEST_P(SoundTest, StartsAndEndsInSilenceSoPlaybackNeverClicks) {
    const auto samples = synthesize(GetParam().sound);
    // Taking five samples from a shorter span is undefined, so a short result must stop here.
    ASSERT_GT(samples.size(), 20u);
    const std::span<const std::int16_t> all{samples};
    EXPECT_LT(peak_of(all.first(5)), 500);
    EXPECT_LT(peak_of(all.last(5)), 500);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
}

TEST_P(SoundTest, IsTheSameEveryRun) { EXPECT_EQ(synthesize(GetParam().sound), synthesize(GetParam().sound)); }

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundTest, ::testing::ValuesIn(kBounds),
                         [](const auto& info) { return std::string{kSoundNames[info.param.sound]}; });

TEST(Sounds, AreAllDifferent) {
    for (int a = 0; a < kSoundCount; ++a) {
        for (int b = a + 1; b < kSoundCount; ++b) {
            EXPECT_NE(synthesize(static_cast<Sd>(a)), synthesize(static_cast<Sd>(b)))
                << kSoundNames[a] << " vs " << kSoundNames[b];
        }
    }
}

// The count itself is the first id past the last sound.
TEST(Sounds, UnknownIdGivesSilenceNotACrash) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(synthesize(static_cast<Sd>(kSoundCount)).empty());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unknown sound"), std::string::npos);
}

}  // namespace
}  // namespace qv::art
