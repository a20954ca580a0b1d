/*
 * Turns each synthesised sound into an in-memory WAV, lets SDL_mixer decode it into a chunk, and
 * plays chunks by sound id. openAudio starts SDL's audio subsystem and then the mixer device
 * before it constructs MixerAudio, whose constructor relies on both being up. When either step
 * fails it hands back a NullAudio, so callers get an object in both cases. The destructor takes
 * down the device and the subsystem that openAudio started.
 */
#include "sdl/mixer_audio.h"

#include <cstdint>
#include <cstdio>

#include "art/sounds.h"

namespace qv::sdl {

namespace {

constexpr int kChannels = 16;

void putLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

// A mono 16-bit WAV image in memory: the mixer then converts it to whatever format the device opened with.
std::vector<std::uint8_t> wavImage(const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    const auto tag = [&](const char* four) { out.insert(out.end(), four, four + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own 8 bytes of tag and length: 100 samples give 200 data bytes,
    // 236 here and a 244-byte image.
    putLittle(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    putLittle(out, 16, 4);
    putLittle(out, 1, 2);  // PCM
    putLittle(out, 1, 2);  // mono
    putLittle(out, art::kSampleRate, 4);
    putLittle(out, art::kSampleRate * 2, 4);
    putLittle(out, 2, 2);
    putLittle(out, 16, 2);
    tag("data");
    putLittle(out, dataBytes, 4);
    for (const std::int16_t s : samples) putLittle(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace

MixerAudio::MixerAudio() {
    Mix_AllocateChannels(kChannels);
    for (int id = 0; id < art::kSoundCount; ++id) {
        const std::vector<std::uint8_t> wav = wavImage(art::synthesize(static_cast<art::Sd>(id)));
        ChunkPtr chunk{Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1)};
        if (!chunk) std::fprintf(stderr, "quintavel: cannot prepare %s: %s\n", art::kSoundNames[id], Mix_GetError());
        // A failed sound is stored as null, so later sounds keep an index equal to their id.
        chunks_.push_back(std::move(chunk));
    }
}

MixerAudio::~MixerAudio() {
    // Playback stops before the chunks are freed, and they are freed here because the member's own
    // destruction would come after the mixer closes.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(SoundId sound) const {
    return sound >= 0 && sound < static_cast<SoundId>(chunks_.size()) ? chunks_[sound].get() : nullptr;
}

void MixerAudio::play(SoundId sound) {
    // With every channel busy the sound is dropped, as a full mixer should.
    if (Mix_Chunk* c = chunk(sound)) Mix_PlayChannel(-1, c, 0);
}

bool MixerAudio::playing(SoundId sound) const {
    const Mix_Chunk* c = chunk(sound);
    if (!c) return false;
    // A channel can still report its last chunk after finishing, so Mix_Playing is asked first.
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == c) return true;
    return false;
}

std::unique_ptr<Audio> openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "quintavel: no sound (%s); playing silently\n", SDL_GetError());
        return std::make_unique<NullAudio>();
    }
    if (Mix_OpenAudio(art::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "quintavel: cannot open the sound device (%s); playing silently\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudio>();
    }
    return std::make_unique<MixerAudio>();
}

}  // namespace qv::sdl
