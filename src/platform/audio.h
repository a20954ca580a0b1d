// Sound playback as the game sees it: play a sound by id and ask whether it is still playing.
#pragma once

namespace qv {

using SoundId = int;

class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(SoundId sound) = 0;
    virtual bool playing(SoundId sound) const = 0;
};

// Silent audio for headless runs and machines without a sound device; remembers what was asked.
class NullAudio final : public Audio {
public:
    void play(SoundId sound) override {
        ++plays_;
        last_ = sound;
    }
    bool playing(SoundId) const override { return false; }
    int plays() const { return plays_; }
    SoundId last() const { return last_; }

private:
    int plays_ = 0;
    SoundId last_ = -1;
};

}  // namespace qv
