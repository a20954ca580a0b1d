/*
 * Shows a temporary mark on a map cell. markBlockedCell creates the notice at the cell's centre,
 * onCreate sets its image, depth and end timer, onStep cycles the image that drawWorld shows, and
 * the timer's end removes it from the room.
 */
#include "stations/cannot_notice.h"

#include <cmath>

#include "art/catalog.h"
#include "platform/fields.h"
#include "world/game.h"

namespace qv {

namespace {
constexpr double kFramesPerStep = 0.1;
constexpr double kAlpha = 0.6;
// In front of every image of the map, so a mark shows over the building that blocks.
constexpr double kDepth = -1000;
}  // namespace

void CannotNotice::onCreate(Game&) {
    sprite = art::spr_cannot;
    frameSpeed = kFramesPerStep;
    depth = kDepth;
    setTimer(kEndTimer, kLifeSteps);
}

void CannotNotice::onTimer(Game& game, int timer) {
    if (timer == kEndTimer) game.room.remove(*this);
}

void CannotNotice::onStep(Game& game) {
    const int frames = game.sprites()[static_cast<std::size_t>(sprite)].frames;
    // The fraction builds up between calls: at 0.1 a step each image shows for about ten steps,
    // and fmod wraps to the first after the last.
    frame = std::fmod(frame + frameSpeed, frames);
}

void CannotNotice::drawWorld(Game&, DrawList& out) {
    out.image(Layer::World, {.sprite = sprite, .frame = static_cast<int>(frame), .x = x, .y = y, .depth = depth,
                             .alpha = kAlpha, .tint = kWhite});
}

void CannotNotice::fields(FieldVisitor& v) { v.number({.dump = "frame"}, frame); }

void markBlockedCell(Game& game, Cell c) {
    const Point at = cellCentre(c);
    game.room.create<CannotNotice>(game, at.x, at.y);
}

}  // namespace qv
