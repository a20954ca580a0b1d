// The game's sounds played through SDL_mixer: every sound synthesised once at start-up, played on a free channel.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio.h"
#include "sdl/sdl_handles.h"

namespace qv::sdl {

class MixerAudio final : public Audio {
public:
    // Use openAudio(): the device may be missing.
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void play(SoundId sound) override;
    bool playing(SoundId sound) const override;

private:
    Mix_Chunk* chunk(SoundId sound) const;
    std::vector<ChunkPtr> chunks_;  // by sound id
};

// The mixer when a sound device opens; otherwise a message on stderr and silence.
std::unique_ptr<Audio> openAudio();

}  // namespace qv::sdl
