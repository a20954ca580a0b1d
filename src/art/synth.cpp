/*
 * Builds short sounds as floating-point sample lists and turns them into 16-bit samples. Tones and
 * noise are shaped by one shared envelope, can be filtered, and are summed over one another at
 * chosen times. Levels may pass 1 while signals are summed, because finish, the last step, scales
 * the result to a fixed peak. No state is kept between calls, so equal arguments give equal
 * samples.
 */
#include "art/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "art/sounds.h"

namespace qv::art::synth {
namespace {

constexpr double kPeak = 0.5;  // -6 dBFS
constexpr double kFadeIn = 0.001;
constexpr double kFadeOut = 0.004;

// The release is measured back from length, so it cuts into a tail that is still decaying. A zero
// attack or release switches that ramp off, but decay is a divisor and must be above zero.
double envelope_at(const Envelope& env, double t, double length) {
    const double rise = env.attack > 0.0 ? std::min(1.0, t / env.attack) : 1.0;
    const double fall = std::exp(-std::max(0.0, t - env.attack) / env.decay);
    const double left = length - t;
    const double fade = env.release > 0.0 ? std::clamp(left / env.release, 0.0, 1.0) : 1.0;
    return rise * fall * fade;
}

// One-pole smoothing coefficient for a cutoff frequency.
double pole(double cutoff_hz) {
    return std::exp(-2.0 * std::numbers::pi * cutoff_hz / kSampleRate);
}

}  // namespace

int sample_count(double seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate)));
}

Signal tone(const Tone& spec) {
    Signal out(static_cast<std::size_t>(sample_count(spec.seconds)));
    // The glide is linear in the logarithm of the pitch: 440 to 880 Hz in 0.1 s gives ln 2 / 0.1,
    // about 6.93, and so about 622 Hz halfway. Both frequencies must be above zero.
    const double glide = std::log(spec.end_hz / spec.start_hz) / std::max(spec.seconds, 1e-9);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        out[i] = std::sin(phase) * envelope_at(spec.envelope, t, spec.seconds);
        // Adding up the phase step by step keeps the wave continuous while the pitch moves.
        phase += 2.0 * std::numbers::pi * spec.start_hz * std::exp(glide * t) / kSampleRate;
    }
    return out;
}

Signal partials(const Tone& fundamental, const std::vector<double>& ratios, const std::vector<double>& gains) {
    Signal out;
    for (std::size_t k = 0; k < std::min(ratios.size(), gains.size()); ++k) {
        Tone partial = fundamental;
        partial.start_hz *= ratios[k];
        partial.end_hz *= ratios[k];
        // Higher partials die sooner, as in struck metal.
        partial.envelope.decay /= std::sqrt(ratios[k]);
        mix_into(out, tone(partial), 0.0, gains[k]);
    }
    return out;
}

Signal noise(double seconds, std::uint32_t seed, const Envelope& envelope) {
    // minstd_rand's sequence is fixed by the standard; distributions are not, so scale by hand.
    std::minstd_rand generator{seed};
    const double span = static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
    Signal out(static_cast<std::size_t>(sample_count(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double white = 2.0 * static_cast<double>(generator() - std::minstd_rand::min()) / span - 1.0;
        out[i] = white * envelope_at(envelope, t, seconds);
    }
    return out;
}

Signal low_pass(Signal signal, double cutoff_hz) {
    const double a = pole(cutoff_hz);
    double state = 0.0;
    for (double& s : signal) {
        state = (1.0 - a) * s + a * state;
        s = state;
    }
    return signal;
}

Signal high_pass(Signal signal, double cutoff_hz) {
    // low_pass works on its own copy, so signal is still unfiltered when the lows are subtracted
    // from it.
    const Signal low = low_pass(signal, cutoff_hz);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] -= low[i];
    return signal;
}

void mix_into(Signal& target, const Signal& source, double at_seconds, double gain) {
    // A negative time counts as 0, since sample_count does not go below zero.
    const auto offset = static_cast<std::size_t>(sample_count(at_seconds));
    target.resize(std::max(target.size(), offset + source.size()), 0.0);
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

std::vector<std::int16_t> finish(Signal signal) {
    const double n = static_cast<double>(signal.size());
    const double fade_in = kFadeIn * kSampleRate;
    const double fade_out = kFadeOut * kSampleRate;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double pos = static_cast<double>(i);
        // The first and last samples become exactly 0.
        signal[i] *= std::min({1.0, pos / fade_in, (n - 1.0 - pos) / fade_out});
    }
    double peak = 0.0;
    for (const double s : signal) peak = std::max(peak, std::abs(s));
    // The peak is taken after the fades, so the loudest remaining sample lands at about half of
    // full scale; pure silence gets scale 0 instead of a division by zero.
    const double scale = peak > 0.0 ? kPeak * 32767.0 / peak : 0.0;
    std::vector<std::int16_t> out(signal.size());
    std::transform(signal.begin(), signal.end(), out.begin(),
                   [scale](double s) { return static_cast<std::int16_t>(std::lround(s * scale)); });
    return out;
}

}  // namespace qv::art::synth
