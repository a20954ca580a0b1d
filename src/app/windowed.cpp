#include "app/windowed.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "app/frame_capture.h"
#include "app/recording_file.h"
#include "app/scene.h"
#include "art/map_images.h"
#include "persistence/save_keeper.h"
#include "platform/local_game_service.h"
#include "sdl/event_translator.h"
#include "sdl/frame_renderer.h"
#include "sdl/game_window.h"
#include "sdl/mixer_audio.h"
#include "sdl/screenshot.h"
#include "sdl/sdl_backend.h"
#include "sdl/url_launcher.h"
#include "world/game.h"

namespace qv {

namespace {

constexpr double kStepsPerSecond = 60;
// After a stall (a dragged window, a slow disk) the game catches up this many steps, not the whole gap.
constexpr int kMaxCatchUp = 5;

// Real time turned into whole steps at a fixed rate.
class StepClock {
public:
    StepClock() : last_(SDL_GetPerformanceCounter()) {}

    int stepsDue() {
        const Uint64 now = SDL_GetPerformanceCounter();
        owed_ += static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
        last_ = now;
        owed_ = std::min(owed_, kMaxCatchUp / kStepsPerSecond);
        const int due = static_cast<int>(owed_ * kStepsPerSecond);
        owed_ -= due / kStepsPerSecond;
        return due;
    }
    Uint32 msUntilNextStep() const {
        return static_cast<Uint32>(std::max(0.0, (1 / kStepsPerSecond - owed_) * 1000));
    }

private:
    Uint64 last_;
    double owed_ = 0;  // seconds of real time not yet run as steps
};

// The sound device opens once the first frame is on screen, since it can take a tenth of a second to answer;
// sounds asked for before then are not played.
class AudioOpenedLate final : public Audio {
public:
    void open() {
        if (!device_) device_ = sdl::openAudio();
    }
    void play(SoundId sound) override {
        if (device_) device_->play(sound);
    }
    bool playing(SoundId sound) const override { return device_ && device_->playing(sound); }

private:
    std::unique_ptr<Audio> device_;
};

std::unique_ptr<RecordingFile> openRecording(const Options& options, Size window) {
    if (!options.record) return nullptr;
    auto recording = std::make_unique<RecordingFile>(*options.record, window.w, window.h);
    if (!recording->ok()) return nullptr;
    return recording;
}

bool showsMap(const DrawList& draws) {
    return std::any_of(draws.commands().begin(), draws.commands().end(),
                       [](const DrawCommand& c) { return c.layer == Layer::World && c.kind == DrawKind::Image; });
}

}  // namespace

int runWindowed(const Options& options, const PresentWatcher& presented) {
    const sdl::SdlSystem system;
    if (!system.ready()) return 1;
    std::optional<sdl::GameWindow> window = sdl::GameWindow::open("Quintavel", options.window);
    if (!window) return 1;
    AudioOpenedLate audio;
    const Size size = window->size();
    // Declared before the game, which saves through it, and gone after the window: the last save finishes then.
    SaveKeeper saves(options.saveDir);
    Game game(GameOptions{.seed = options.seed,
                          .saveDir = options.saveDir,
                          .autosaveSteps = options.autosaveSteps.value_or(GameOptions{}.autosaveSteps),
                          .windowWidth = static_cast<double>(size.w),
                          .windowHeight = static_cast<double>(size.h)},
              audio, buildScene);
    game.useSaves(saves);
    sdl::UrlLauncher launcher;
    game.useLauncher(launcher);
    FrameCapture capture;
    game.useScreenCapture(capture);
    LocalGameService service(options.saveDir, localPlayerName());
    game.useGameService(service);
    sdl::FrameRenderer renderer(window->renderer(), game.sprites(), sdl::AtlasScales::FullAndHalf);
    // The window opens at once and shows what is painted; the map's day images come before any panel's. Night
    // images are painted when night comes, which keeps a day's memory down.
    renderer.paintAhead(art::mapImages(false), sdl::PaintUrgency::Map);
    const std::unique_ptr<RecordingFile> recording = openRecording(options, size);
    if (options.record && !recording) return 1;

    sdl::EventTranslator events(size.w, size.h);
    std::vector<InputEvent> translated;
    StepClock clock;
    bool done = false;
    while (!done) {
        for (SDL_Event e; SDL_PollEvent(&e);) {
            translated.clear();
            events.translate(e, translated);
            for (const InputEvent& in : translated) {
                if (recording) recording->event(in, events.windowWidth(), events.windowHeight());
                window->takeKey(in);
                game.input.queue(in);
                if (in.kind == InputEvent::Kind::Resize) game.input.setWindowSize(in.w, in.h);
            }
        }
        done = events.quitRequested();
        const int due = done ? 0 : clock.stepsDue();
        for (int k = 0; k < due && !done; ++k) {
            // Only the batch's last frame is shown; a shot at quit may follow any step, as the game may end in any.
            game.step(k == due - 1 || options.shotAtQuit.has_value());
            if (recording) recording->step();
            done = game.ended() || (options.quitAfterSteps && game.steps() >= *options.quitAfterSteps);
        }
        if (due > 0) {
            // A screenshot waits for every image it shows; the player's frames show what is painted so far.
            renderer.draw(game.draws, game.view,
                          capture.waiting() ? sdl::FrameRenderer::Wait::ForImages : sdl::FrameRenderer::Wait::DrawReady);
            // Screenshots asked for in this batch of steps are of the frame the player sees after it.
            capture.serve([&](const std::filesystem::path& file) { saveRendererPng(window->renderer(), file); });
            SDL_RenderPresent(window->renderer());
            if (presented) presented({game.steps(), showsMap(game.draws), renderer.lastFrame().notPainted});
            audio.open();
        } else if (!done) {
            SDL_Delay(clock.msUntilNextStep());
        }
    }
    // Closing the window saves the game as the Back key does.
    if (events.quitRequested() && !game.ended()) game.saves().saveNow(game);
    bool written = !recording || recording->finish();
    if (options.shotAtQuit) {
        // The back buffer is undefined after presenting, so the last frame is drawn once more to be read.
        renderer.draw(game.draws, game.view);
        written = saveRendererPng(window->renderer(), *options.shotAtQuit) && written;
    }
    // The game has ended: the window goes now, whatever closing the sound device and freeing the art take.
    window->hide();
    saves.finishWriting();
    return written ? 0 : 1;
}

}  // namespace qv
