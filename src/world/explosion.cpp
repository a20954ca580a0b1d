#include "world/explosion.h"

#include <cmath>

#include "art/catalog.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr int kEndTimer = 0;
constexpr double kFramesPerStep = 0.5;
constexpr double kScale = 1.8;
}  // namespace

void Explosion::onCreate(Game&) {
    depth = kDepth;
    setTimer(kEndTimer, kLifeSteps);
}

void Explosion::onTimer(Game& game, int timer) {
    if (timer == kEndTimer) game.room.remove(*this);
}

void Explosion::onStep(Game& game) {
    const int frames = game.sprites()[art::spr_explosion].frames;
    frame = std::fmod(frame + kFramesPerStep, frames);
}

void Explosion::drawWorld(Game&, DrawList& out) {
    out.image(Layer::World, {.sprite = art::spr_explosion, .frame = static_cast<int>(frame), .x = x, .y = y,
                             .depth = depth, .xscale = kScale, .yscale = kScale});
}

void Explosion::describe(FieldSink& out) const { out.number("frame", frame); }

}  // namespace qv
