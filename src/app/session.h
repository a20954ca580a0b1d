// A game driven by script commands: what the headless runner and the test harness both use.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/frame_capture.h"
#include "persistence/save_keeper.h"
#include "platform/audio.h"
#include "platform/headless/script.h"
#include "platform/local_game_service.h"
#include "world/game.h"

namespace qv {

class Session {
public:
    // Plays into `audio` when given, otherwise silently.
    explicit Session(GameOptions options, Audio* audio = nullptr);

    // Input commands take effect in the next step; step runs steps; create and destroy act at once; dump and
    // shot are the caller's. False, with the refusal on stderr, for a command the game cannot carry out.
    bool apply(const ScriptCommand& c);
    // Why the game cannot carry out a command (a create or destroy of a class it does not know), or nothing.
    static std::string refusal(const ScriptCommand& c);
    // Which of the steps fill the draw list: every one, only the last (for a dump or shot that follows), or none.
    // A step that sees a key press is drawn whatever is asked, as the key may ask for a screenshot of it; the
    // screenshots asked for are written after the step that drew their frame.
    enum class Frames { Every, LastOnly, None };
    void step(int n = 1, Frames frames = Frames::Every);
    // The last frame drawn as a PNG of the window's size; false, with the reason on stderr, when not written.
    bool writeFrame(const std::filesystem::path& file) const;

    Game& game() { return *game_; }
    const Game& game() const { return *game_; }
    NullAudio& audio() { return audio_; }

private:
    NullAudio audio_;
    FrameCapture capture_;
    LocalGameService service_;  // before the game, which it outlives
    SaveKeeper saves_;          // the same; it finishes its writing when the session ends
    std::unique_ptr<Game> game_;
    bool keyPressQueued_ = false;
};

}  // namespace qv
