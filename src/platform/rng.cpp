/*
 * Wraps one 64-bit engine whose draws share a single sequence, so an added or dropped draw changes
 * the ones after it.
 */
#include "platform/rng.h"

#include <chrono>

namespace qv {

void Rng::reseed() {
    const auto seed = fixedSeed_.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    engine_.seed(seed);
}

int Rng::integer(int low, int high) {
    // An empty range returns its low end without using the engine.
    if (high < low) return low;
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

double Rng::real(double limit) {
    // Written so that NaN gives 0 too.
    if (!(limit > 0)) return 0;
    return std::uniform_real_distribution<double>(0, limit)(engine_);
}

double Rng::range(double low, double high) {
    if (!(high > low)) return low;
    return std::uniform_real_distribution<double>(low, high)(engine_);
}

}  // namespace qv
