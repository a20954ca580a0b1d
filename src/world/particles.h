// Particle systems: short-lived images that move, turn, grow and fade by their type's settings, one step at a time.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/draw.h"
#include "platform/geometry.h"
#include "platform/rng.h"
#include "platform/sprites.h"
#include "platform/view.h"

namespace qv {

struct ValueRange {
    double low = 0;
    double high = 0;
};

// A value picked in its range at emission and changed by `increment` every step; each step it is shown and
// used swung by a random amount of up to `wiggle` either way, which does not add up over the steps.
struct Drift {
    ValueRange start;
    double increment = 0;
    double wiggle = 0;
};

struct ParticleType {
    SpriteId sprite = kNoSprite;
    bool animated = false;  // one frame per step from the first; otherwise always the first frame
    ValueRange life;        // whole steps
    Drift direction;        // degrees, counter-clockwise from +x (90 is up on screen)
    Drift speed;            // world pixels per step
    Drift size;             // scale of the image
    Drift orientation;      // degrees the image is turned
    bool orientationFollowsMotion = false;
    double gravity = 0;             // added to the velocity every step...
    double gravityDirection = 270;  // ...toward this direction
    std::array<Colour, 3> colours{kWhite, kWhite, kWhite};  // tint at the start, middle and end of life
    std::array<double, 3> alphas{1, 1, 1};
    // Made only in frames that are drawn (exhaust): its chance comes from the effects' own random source, so
    // whether frames are drawn never changes the game.
    bool drawnOnly = false;
};

using ParticleTypeId = std::size_t;

struct Particle {
    ParticleTypeId type = 0;
    double x = 0, y = 0;
    // The direction of motion as a unit vector (y up): turning it and adding gravity to it take products and one
    // square root a step, where an angle in degrees took two sines, two cosines, a hypot and an atan2.
    double headingX = 1, headingY = 0;
    double speed = 0, size = 0, orientation = 0;
    double shownSize = 0, shownAngle = 0;  // this step's values with their swing
    int age = 0;
    int life = 0;
};

// The particles of one depth. Types are passed in, so a type's settings can change between emissions and
// each particle takes the settings current when it was emitted only for its starting values.
class ParticleSystem {
public:
    explicit ParticleSystem(double depth) : depth_(depth) {}

    void emit(std::span<const ParticleType> types, ParticleTypeId type, Point at, Rng& rng);
    // Moves every particle one step, then drops the ones whose life is over.
    // Each particle draws on `rng`, or on `drawnOnlyRng` for a type made only in drawn frames.
    void step(std::span<const ParticleType> types, Rng& rng, Rng& drawnOnlyRng);
    void draw(std::span<const ParticleType> types, const View& view, SpriteTable sprites, DrawList& out) const;

    double depth() const { return depth_; }
    int count() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    double depth_;
    std::vector<Particle> particles_;
};

}  // namespace qv
