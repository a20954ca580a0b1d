// The game's random source: seeded from the clock, or from a fixed seed for replays and tests.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "platform/mersenne_twister.h"

namespace qv {

class Rng {
public:
    explicit Rng(std::optional<std::uint64_t> fixedSeed = std::nullopt) : fixedSeed_(fixedSeed) { reseed(); }

    // A new game reseeds; with a fixed seed every new game repeats the same sequence.
    void reseed();
    // Uniform integer in [low, high].
    int integer(int low, int high);
    // Uniform real in [0, limit).
    double real(double limit);
    // Uniform real in [low, high).
    double range(double low, double high);

private:
    std::optional<std::uint64_t> fixedSeed_;
    MersenneTwister64 engine_;
};

}  // namespace qv
