#include "world/game.h"

#include "art/catalog.h"

namespace qv {

Game::Game(GameOptions options, Audio& audioOut, SceneBuilder buildScene)
    : room(art::sprites()), rng(options.seed), audio(audioOut), options_(std::move(options)), buildScene_(buildScene) {
    input.setWindowSize(options_.windowWidth, options_.windowHeight);
    enterScene(Scene::Start);
    applyPendingScene();
}

// The extra simulation steps of a faster speed come first, so the frame drawn shows where they led; at 1x a
// frame is one whole step, every handler in the order of one step.
void Game::step(bool drawFrame) {
    // A press starts a new gesture, whose refusals are shown again.
    if (input.pressed(0, Button::Left) || input.pressed(0, Button::Right)) refusalLine.newGesture();
    const int simulationSteps = speed.stepsPerFrame();
    for (int k = 1; k < simulationSteps; ++k)
        room.step(*this, {input, draws, tiles, view, false, StepPart::Simulation});
    room.step(*this, {input, draws, tiles, view, drawFrame, simulationSteps == 0 ? StepPart::Interface : StepPart::Whole});
    speed.simulationSteps += simulationSteps;
    ++totalSteps_;
    applyPendingScene();
}

// The first scene passes on at once, so the game room is built before the next step.
void Game::applyPendingScene() {
    while (pendingScene_) {
        const Scene next = *pendingScene_;
        pendingScene_.reset();
        enterScene(next);
    }
}

void Game::enterScene(Scene s) {
    room.clear();
    tiles = TileLayers{};
    draws.clear();
    // Every scene starts with the view the size of the screen layer, whatever the last game zoomed to.
    view = View{};
    // And at 1x, unpaused: the speed belongs to one game, as nothing of it is saved.
    speed = GameSpeed{};
    refusalLine = RefusalLine{};
    scene_ = s;
    buildScene_(*this, s);
}

void Game::playSound(SoundId sound, bool restart) {
    if (g.sound != 1) return;
    if (!restart && audio.playing(sound)) return;
    audio.play(sound);
}

}  // namespace qv
