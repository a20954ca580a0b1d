// The 64-bit Mersenne Twister: the very sequence of std::mt19937_64 for the same seed, with a refill of its state
// that takes each word's low bit as a mask instead of a branch. The standard library's branch goes either way at
// random, so half of the 312 words of every refill were a mispredicted jump, which made refills a visible part of
// a step that draws for every flying coin.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qv {

class MersenneTwister64 {
public:
    using result_type = std::uint64_t;

    explicit MersenneTwister64(result_type seed = kDefaultSeed) { this->seed(seed); }

    void seed(result_type value) {
        state_[0] = value;
        for (std::size_t k = 1; k < kWords; ++k)
            state_[k] = kSeedFactor * (state_[k - 1] ^ (state_[k - 1] >> 62)) + k;
        next_ = kWords;
    }

    result_type operator()() {
        if (next_ >= kWords) refill();
        result_type y = state_[next_++];
        y ^= (y >> 29) & 0x5555555555555555ULL;
        y ^= (y << 17) & 0x71d67fffeda60000ULL;
        y ^= (y << 37) & 0xfff7eee000000000ULL;
        return y ^ (y >> 43);
    }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }

private:
    static constexpr std::size_t kWords = 312;
    static constexpr std::size_t kShift = 156;
    static constexpr result_type kDefaultSeed = 5489;
    static constexpr result_type kSeedFactor = 6364136223846793005ULL;
    static constexpr result_type kUpper = ~result_type{0} << 31;
    static constexpr result_type kLower = ~kUpper;
    static constexpr result_type kTwist = 0xb5026f5aa96619e9ULL;

    // The new word k from the upper bit of word k, the lower bits of the word after it and the word `kShift` on.
    static result_type twisted(result_type word, result_type after, result_type shifted) {
        const result_type y = (word & kUpper) | (after & kLower);
        return shifted ^ (y >> 1) ^ (kTwist & (0 - (y & 1)));
    }
    void refill() {
        for (std::size_t k = 0; k < kWords - kShift; ++k)
            state_[k] = twisted(state_[k], state_[k + 1], state_[k + kShift]);
        for (std::size_t k = kWords - kShift; k < kWords - 1; ++k)
            state_[k] = twisted(state_[k], state_[k + 1], state_[k + kShift - kWords]);
        state_[kWords - 1] = twisted(state_[kWords - 1], state_[0], state_[kShift - 1]);
        next_ = 0;
    }

    std::array<result_type, kWords> state_{};
    std::size_t next_ = kWords;
};

}  // namespace qv
