#include "art/sounds.h"

#include <array>
#include <iostream>
#include <utility>

#include "art/synth.h"

namespace qv::art {
namespace {

using synth::Envelope;
using synth::Signal;
using synth::Tone;

// Two one-pole stages, for a steeper roll-off: dull, earthy noise.
Signal muffled(Signal signal, double cutoff_hz) {
    return synth::low_pass(synth::low_pass(std::move(signal), cutoff_hz), cutoff_hz);
}

// A soft tick: a short, low-passed blip so it never sounds sharp.
Signal click() {
    Signal out = synth::tone({1800.0, 1200.0, 0.04, {0.0005, 0.006, 0.01}});
    synth::mix_into(out, synth::low_pass(synth::noise(0.01, 11, {0.0003, 0.0015, 0.005}), 4000.0), 0.0, 0.3);
    return synth::low_pass(out, 6000.0);
}

// A struck chime note with a faint octave for warmth.
Signal chime(double hz, double seconds, double decay) {
    return synth::partials({hz, hz, seconds, {0.003, decay, 0.03}}, {1.0, 2.0, 3.0}, {1.0, 0.25, 0.08});
}

// Two rising notes, E then A.
Signal menu() {
    Signal out;
    synth::mix_into(out, chime(659.25, 0.12, 0.05), 0.0, 0.8);
    synth::mix_into(out, chime(880.0, 0.13, 0.06), 0.07, 1.0);
    return out;
}

// A refused action: two soft, low notes falling a fourth, heard but never alarming.
Signal refuse() {
    Signal out;
    synth::mix_into(out, synth::low_pass(chime(392.0, 0.09, 0.04), 2500.0), 0.0, 0.45);
    synth::mix_into(out, synth::low_pass(chime(293.66, 0.12, 0.05), 2500.0), 0.08, 0.45);
    return out;
}

// Asphalt pressed down: a falling low thump under a muffled puff of grit.
Signal road() {
    Signal out = synth::tone({140.0, 55.0, 0.15, {0.002, 0.045, 0.03}});
    synth::mix_into(out, synth::tone({280.0, 110.0, 0.08, {0.001, 0.02, 0.02}}), 0.0, 0.3);
    synth::mix_into(out, muffled(synth::noise(0.12, 23, {0.002, 0.03, 0.03}), 600.0), 0.0, 3.0);
    return out;
}

// Rubble: a low thud, then a tumble of small filtered noise bursts that thins out.
Signal demolish() {
    Signal out = synth::tone({90.0, 40.0, 0.25, {0.003, 0.07, 0.05}});
    synth::mix_into(out, muffled(synth::noise(0.35, 37, {0.004, 0.11, 0.08}), 900.0), 0.0, 3.5);
    constexpr std::array<double, 7> kPebbles{0.03, 0.07, 0.1, 0.15, 0.19, 0.24, 0.28};
    for (std::size_t k = 0; k < kPebbles.size(); ++k) {
        const auto seed = static_cast<std::uint32_t>(101 + k);
        const Signal pebble = muffled(synth::noise(0.03, seed, {0.001, 0.008, 0.01}), 2000.0);
        synth::mix_into(out, pebble, kPebbles[k], 1.2 / static_cast<double>(k + 2));
    }
    return out;
}

// One metallic clink: inharmonic partials that ring briefly, with a tiny tick at the strike.
Signal clink(double hz) {
    Signal out = synth::partials({hz, hz, 0.1, {0.0005, 0.03, 0.03}}, {1.0, 1.51, 2.27}, {1.0, 0.5, 0.25});
    synth::mix_into(out, synth::high_pass(synth::noise(0.006, 53, {0.0002, 0.0015, 0.003}), 3000.0), 0.0, 0.4);
    return out;
}

// A wrench turning: two clinks with a faint ratchet between them.
Signal repair() {
    Signal out;
    synth::mix_into(out, clink(2200.0), 0.0, 1.0);
    for (const double at : {0.045, 0.075, 0.105}) {
        synth::mix_into(out, synth::high_pass(synth::noise(0.008, 71, {0.0003, 0.002, 0.004}), 2000.0), at, 0.25);
    }
    synth::mix_into(out, clink(2450.0), 0.13, 0.9);
    return out;
}

// A held electronic note with soft edges and a little odd harmonic.
Signal beep(double hz, double seconds) {
    return synth::partials({hz, hz, seconds, {0.006, 0.12, 0.02}}, {1.0, 3.0}, {1.0, 0.12});
}

// Beep high, boop low.
Signal traffic_light() {
    Signal out;
    synth::mix_into(out, beep(988.0, 0.075), 0.0, 1.0);
    synth::mix_into(out, beep(659.25, 0.09), 0.085, 1.0);
    return out;
}

// Bright cash-register ring: a short "cha" of bright noise, then two quick bell notes, the second ringing on.
Signal coin() {
    Signal out = synth::high_pass(synth::noise(0.04, 89, {0.001, 0.01, 0.02}), 5000.0);
    const std::vector<double> ratios{1.0, 2.0, 3.01, 4.2};
    const std::vector<double> gains{1.0, 0.45, 0.2, 0.1};
    synth::mix_into(out, synth::partials({1567.98, 1567.98, 0.07, {0.001, 0.04, 0.02}}, ratios, gains), 0.01, 0.7);
    synth::mix_into(out, synth::partials({2093.0, 2093.0, 0.22, {0.001, 0.08, 0.1}}, ratios, gains), 0.07, 1.0);
    return out;
}

// A station opens: a pole knocked into the kerb, then three chime notes rising C, E, G.
Signal new_station() {
    Signal out = synth::tone({180.0, 90.0, 0.06, {0.001, 0.02, 0.02}});
    constexpr std::array<double, 3> kNotes{523.25, 659.25, 783.99};
    for (std::size_t k = 0; k < kNotes.size(); ++k)
        synth::mix_into(out, chime(kNotes[k], 0.16, 0.07), 0.04 + 0.07 * static_cast<double>(k), 0.8);
    return out;
}

// An engine starting: a few starter-motor turns, then the diesel catching and settling into a low idle.
Signal bus_engine() {
    Signal out;
    constexpr std::array<double, 4> kCranks{0.0, 0.09, 0.18, 0.27};
    for (std::size_t k = 0; k < kCranks.size(); ++k) {
        const auto seed = static_cast<std::uint32_t>(131 + k);
        synth::mix_into(out, synth::tone({70.0, 95.0, 0.08, {0.004, 0.04, 0.02}}), kCranks[k], 0.7);
        synth::mix_into(out, muffled(synth::noise(0.07, seed, {0.003, 0.03, 0.02}), 1200.0), kCranks[k], 2.0);
    }
    // The idle: a rough low hum whose firing pulses are the amplitude ripple of two close partials.
    const Signal idle = synth::partials({55.0, 48.0, 0.5, {0.02, 0.35, 0.12}}, {1.0, 1.09, 2.0}, {1.0, 0.8, 0.3});
    synth::mix_into(out, idle, 0.34, 1.2);
    synth::mix_into(out, muffled(synth::noise(0.45, 149, {0.01, 0.2, 0.12}), 500.0), 0.34, 2.5);
    return out;
}

// A bus blowing up: a sharp crack, a deep falling boom and a long roll of rumble and debris.
Signal explosion() {
    Signal out = synth::high_pass(synth::noise(0.05, 167, {0.0005, 0.015, 0.02}), 2500.0);
    synth::mix_into(out, synth::tone({110.0, 30.0, 0.6, {0.003, 0.22, 0.15}}), 0.0, 1.0);
    synth::mix_into(out, muffled(synth::noise(1.1, 173, {0.004, 0.35, 0.3}), 350.0), 0.0, 5.0);
    constexpr std::array<double, 5> kDebris{0.18, 0.31, 0.45, 0.6, 0.78};
    for (std::size_t k = 0; k < kDebris.size(); ++k) {
        const auto seed = static_cast<std::uint32_t>(181 + k);
        const Signal piece = muffled(synth::noise(0.04, seed, {0.001, 0.012, 0.015}), 1800.0);
        synth::mix_into(out, piece, kDebris[k], 0.9 / static_cast<double>(k + 1));
    }
    return out;
}

Signal signal_for(Sd sound) {
    switch (sound) {
        case sd_click: return click();
        case sd_menu: return menu();
        case sd_road: return road();
        case sd_demolish: return demolish();
        case sd_repair: return repair();
        case sd_tl: return traffic_light();
        case sd_coin: return coin();
        case sd_newstation: return new_station();
        case sd_bus: return bus_engine();
        case sd_explosion: return explosion();
        case sd_refuse: return refuse();
        case kSoundCount: break;
    }
    std::cerr << "synthesize: unknown sound id " << static_cast<int>(sound) << "\n";
    return {};
}

}  // namespace

std::vector<std::int16_t> synthesize(Sd sound) {
    return synth::finish(signal_for(sound));
}

}  // namespace qv::art
