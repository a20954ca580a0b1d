/*
 * Plays a looping sprite animation that ends by a timer, not by its last frame: creation arms the
 * timer, each step moves the frame on, and the timer takes the object out of the room.
 */
#include "world/explosion.h"

#include <cmath>

#include "art/catalog.h"
#include "platform/fields.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr double kFramesPerStep = 0.5;
constexpr double kScale = 1.8;
}  // namespace

void Explosion::onCreate(Game&) {
    depth = kDepth;
    sprite = art::spr_explosion;
    frameSpeed = kFramesPerStep;
    setTimer(kEndTimer, kLifeSteps);
}

void Explosion::onTimer(Game& game, int timer) {
    if (timer == kEndTimer) game.room.remove(*this);
}

// The blast starts over after its last frame.
void Explosion::onStep(Game& game) {
    const int frames = game.sprites()[static_cast<std::size_t>(sprite)].frames;
    // At half a frame per step each image shows for two steps; the fraction lives in frame and is
    // cut off when drawing.
    frame = std::fmod(frame + frameSpeed, frames);
}

void Explosion::drawWorld(Game&, DrawList& out) {
    out.image(Layer::World, {.sprite = sprite, .frame = static_cast<int>(frame), .x = x, .y = y,
                             .depth = depth, .xscale = kScale, .yscale = kScale});
}

void Explosion::fields(FieldVisitor& v) { v.number({.dump = "frame"}, frame); }

}  // namespace qv
