// A tiny sound toolkit: tones, noise, filters and mixing on floating-point signals, ending in 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

namespace qv::art::synth {

// Samples in [-1, 1] (before normalising) at the game's sample rate.
using Signal = std::vector<double>;

// Loudness over time: a linear rise, an exponential fall, and a linear fade over the last part.
struct Envelope {
    double attack = 0.002;   // seconds to full level
    double decay = 1e9;      // seconds for the level to fall to 1/e; large means "held"
    double release = 0.005;  // seconds of linear fade at the end
};

// A sine partial whose pitch glides exponentially from start_hz to end_hz.
struct Tone {
    double start_hz = 440.0;
    double end_hz = 440.0;
    double seconds = 0.1;
    Envelope envelope{};
};

int sample_count(double seconds);

Signal tone(const Tone& spec);
// Sums tones at the given frequency ratios and gains over one fundamental, for bells and chimes.
Signal partials(const Tone& fundamental, const std::vector<double>& ratios, const std::vector<double>& gains);
// White noise from a fixed seed, so every run sounds the same.
Signal noise(double seconds, std::uint32_t seed, const Envelope& envelope);

Signal low_pass(Signal signal, double cutoff_hz);
Signal high_pass(Signal signal, double cutoff_hz);

// Adds source into target starting at the given time, growing target if needed.
void mix_into(Signal& target, const Signal& source, double at_seconds, double gain);

// Normalises to about -6 dBFS peak, fades both ends so playback never clicks, and converts to 16 bits.
std::vector<std::int16_t> finish(Signal signal);

}  // namespace qv::art::synth
