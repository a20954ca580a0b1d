// The game's sounds by id; each is synthesised in code at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio.h"

namespace qv::art {

enum Sd : SoundId {
    sd_click,
    sd_menu,
    sd_road,
    sd_demolish,
    sd_repair,
    sd_tl,
    sd_coin,
    sd_newstation,
    sd_bus,
    sd_explosion,
    sd_refuse,
    kSoundCount
};

inline constexpr std::array<const char*, kSoundCount> kSoundNames{
    "sd_click", "sd_menu", "sd_road", "sd_demolish", "sd_repair", "sd_tl", "sd_coin", "sd_newstation",
    "sd_bus", "sd_explosion", "sd_refuse"};

inline constexpr int kSampleRate = 44100;

// Mono 16-bit samples at kSampleRate.
std::vector<std::int16_t> synthesize(Sd sound);

}  // namespace qv::art
