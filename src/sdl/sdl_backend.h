// SDL started for the windowed game (video, events, timers) and shut down when the game ends.
#pragma once

namespace qv::sdl {

class SdlSystem {
public:
    SdlSystem();
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    // False, with the reason on stderr, when there is no display to open a window on.
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
};

}  // namespace qv::sdl
