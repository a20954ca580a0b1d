/*
 * Plays a game without a window: script commands become queued input events, runs of steps, or
 * objects created and destroyed on the spot. Queued input waits for a later step, and a drawn step
 * is followed by the screenshots that asked for its frame. The session owns the capture, saves and
 * service it hands to the game.
 */
#include "app/session.h"

#include <iostream>

#include "app/diagnostic_classes.h"
#include "app/scene.h"
#include "sdl/screenshot.h"

namespace qv {

// Members are built in declaration order, so service_ and saves_ read options.saveDir before game_
// moves options away.
Session::Session(GameOptions options, Audio* audio)
    : service_(options.saveDir, localPlayerName()),
      saves_(options.saveDir),
      game_(std::make_unique<Game>(std::move(options), audio ? *audio : audio_, buildScene)) {
    game_->useScreenCapture(capture_);
    game_->useSaves(saves_);
    game_->useGameService(service_);
}

void Session::step(int n, Frames frames) {
    for (int k = 0; k < n && !game_->ended(); ++k) {
        // After a key, step(3, Frames::None) draws only k = 0, as the flag is cleared once read;
        // step(3, Frames::LastOnly) without one draws only k = 2.
        const bool draw = frames == Frames::Every || (frames == Frames::LastOnly && k == n - 1) || keyPressQueued_;
        keyPressQueued_ = false;
        game_->step(draw);
        if (draw) capture_.serve([this](const std::filesystem::path& file) { writeFrame(file); });
    }
}

bool Session::writeFrame(const std::filesystem::path& file) const {
    return renderToPng(game_->draws, game_->view, static_cast<int>(game_->input.windowWidth()),
                       static_cast<int>(game_->input.windowHeight()), file);
}

bool Session::apply(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    // Refusing first is what lets Create and Destroy below use the looked-up class without a null
    // test.
    if (const std::string why = refusal(c); !why.empty()) {
        std::cerr << why << "\n";
        return false;
    }
    Input& in = game_->input;
    InputEvent e;
    e.pointer = c.pointer;
    e.button = c.button;
    switch (c.kind) {
        case K::Step: step(c.count); return true;
        case K::PointerScreen:
            e.kind = InputEvent::Kind::Move;
            e.raw = screenToWindow(in.area(), {c.x, c.y});
            break;
        case K::PointerWorld:
            e.kind = InputEvent::Kind::Move;
            // The view is the one at this moment, so a camera that moves in a later step does not
            // shift the queued position.
            e.raw = worldToWindow(game_->view, in.area(), {c.x, c.y});
            break;
        case K::Press:
            e.kind = InputEvent::Kind::Press;
            e.finger = c.finger;
            break;
        case K::Release:
            e.kind = InputEvent::Kind::Release;
            e.finger = c.finger;
            break;
        case K::Wheel:
            e.kind = InputEvent::Kind::Wheel;
            e.amount = c.count;
            break;
        case K::Key:
            keyPressQueued_ = true;
            e.kind = InputEvent::Kind::KeyDown;
            e.amount = c.count;
            break;
        case K::KeyUp:
            e.kind = InputEvent::Kind::KeyUp;
            e.amount = c.count;
            break;
        case K::Dump:
        case K::Shot: return true;
        case K::Create: diagnosticClassNamed(c.className)->create(*game_); return true;
        case K::Destroy: diagnosticClassNamed(c.className)->destroy(*game_); return true;
    }
    // Only cases that leave the switch by break get here; the others have returned without
    // queueing an event.
    in.queue(e);
    return true;
}

// An empty string means accepted, and commands other than create and destroy get it without a
// class lookup.
std::string Session::refusal(const ScriptCommand& c) {
    const bool namesClass = c.kind == ScriptCommand::Kind::Create || c.kind == ScriptCommand::Kind::Destroy;
    if (!namesClass || diagnosticClassNamed(c.className)) return {};
    return "no class named " + c.className + " can be created or destroyed by a script; these can: " +
           diagnosticClassNames();
}

}  // namespace qv
