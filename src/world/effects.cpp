/*
 * Fills the game's three particle systems with coins and exhaust smoke, and steps and draws them.
 * The two emitters look up the room's Effects object and do nothing without one; each particle is
 * emitted with the settings held in its shared `types` array. Exhaust draws its chance from
 * `drawnOnlyRng` and coins from the game's own source, so smoke emission leaves the game's random
 * sequence untouched.
 */
#include "world/effects.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "art/catalog.h"
#include "platform/fields.h"
#include "world/game.h"

namespace qv {

namespace {

constexpr Colour kGrey{128, 128, 128};
constexpr Colour kDarkGrey{64, 64, 64};  // also halfway from black to grey

// Gravity at 270 opposes the launch fan of 70 to 110, centred on 90, so a coin slows, turns and
// falls back.
ParticleType coinType() {
    ParticleType t;
    t.sprite = art::spr_coin;
    t.animated = true;
    t.life = {40, 70};
    t.direction = {{70, 110}, 0, 0.001};
    t.speed = {{3, 5}, 0.0001, 0};
    t.size = {{0.2, 0.5}, 0, 0};
    t.gravity = 0.099;
    t.gravityDirection = 270;
    return t;
}

// No size is set here or in smoke B: setSmokeSize fills it in before each puff.
ParticleType smokeAType() {
    ParticleType t;
    t.sprite = art::spr_smoke;
    t.life = {5, 20};
    t.direction = {{0, 90}, 0.1, 0.3};
    t.speed = {{0.005, 0.009}, 0.0002, 0.005};
    t.orientation = {{0, 160}, 0, 0};
    t.gravity = 0.02;
    t.gravityDirection = 90;
    t.colours = {kBlack, kDarkGrey, kGrey};
    t.alphas = {0.5, 0.2, 0};
    t.drawnOnly = true;
    return t;
}

ParticleType smokeBType() {
    ParticleType t;
    t.sprite = art::spr_smoke;
    t.life = {10, 50};
    t.direction = {{60, 70}, 0.001, 0.01};
    t.speed = {{0.0005, 0.0008}, 0.002, 0.001};
    t.orientation = {{0, 160}, 0.01, 0.001};
    t.orientationFollowsMotion = true;
    t.gravity = 0.01;
    t.gravityDirection = 90;
    t.colours = {kBlack, kBlack, kDarkGrey};
    // Opacity starts and ends at 0, where smoke A starts at its strongest.
    t.alphas = {0, 0.5, 0};
    t.drawnOnly = true;
    return t;
}

constexpr std::uint64_t kDrawnOnlySeedMix = 0x5eed5eedf00dULL;

// The smoke routine sets a type's size range before each puff: larger the farther from the centre.
void setSmokeSize(ParticleType& type, double r, double radius, double wiggle) {
    // With radius 40 and r 20 the range is 0.251 to 0.42; at the centre it is 0.001 to 0.02. The
    // added 40 and 10 keep the divisors above 0 for a radius of 0.
    type.size = {{0.001 + r / (radius + 40), 0.02 + r / (radius + 10)}, 0.005, wiggle};
}

Point pickInDisc(Rng& rng, Point centre, double radius, double& r) {
    const double theta = rng.real(2 * std::numbers::pi);
    // An even draw of the distance, not of the area, crowds puffs towards the centre. The caller
    // needs `r` again for the size.
    r = rng.real(radius);
    return {centre.x + r * std::cos(theta), centre.y + r * std::sin(theta)};
}

}  // namespace

// The order must match the ids in namespace particle, which index this array.
std::array<ParticleType, 3> defaultParticleTypes() { return {coinType(), smokeAType(), smokeBType()}; }

void Effects::onCreate(Game& game) {
    depth = kDepth;
    types = defaultParticleTypes();
    // A fixed seed gives the same exhaust on every run, on a sequence of its own.
    const std::optional<std::uint64_t> seed = game.seed();
    // The mix keeps exhaust from repeating the game's own sequence under the same seed.
    drawnOnlyRng = Rng(seed ? std::optional<std::uint64_t>(*seed ^ kDrawnOnlySeedMix) : std::nullopt);
}

void Effects::onStep(Game& game) {
    for (ParticleSystem* system : {&above, &middle, &below}) system->step(types, game.rng, drawnOnlyRng);
}

void Effects::drawWorld(Game& game, DrawList& out) {
    // `below` and `middle` have equal depth, so their depths alone don't order them.
    for (const ParticleSystem* system : {&below, &middle, &above}) system->draw(types, game.view, game.sprites(), out);
}

void Effects::fields(FieldVisitor& v) {
    v.shown("above", above.count());
    v.shown("middle", middle.count());
    v.shown("below", below.count());
}

void smoke(Game& game, double x, double y, double radius, int count) {
    Effects* effects = game.room.first<Effects>();
    if (!effects) return;
    Rng& rng = effects->drawnOnlyRng;
    for (int n = 0; n < count; ++n) {
        double r = 0;
        Point at = pickInDisc(rng, {x, y}, radius, r);
        // Changes the shared type, so it must come before the emit it is meant for.
        setSmokeSize(effects->types[particle::my_smoke_power_plant], r, radius, 0);
        effects->above.emit(effects->types, particle::my_smoke_power_plant, at, rng);
        for (int puff = 0; puff < 2; ++puff) {
            at = pickInDisc(rng, {x, y}, radius, r);
            const std::array<ParticleSystem*, 3> systems{&effects->above, &effects->below, &effects->middle};
            ParticleSystem* into = systems[static_cast<std::size_t>(rng.integer(0, 2))];
            setSmokeSize(effects->types[particle::my_smoke_power_plant_2], r, radius, 0.1);
            into->emit(effects->types, particle::my_smoke_power_plant_2, at, rng);
        }
    }
}

void coinBurst(Game& game, double x, double y, int count) {
    Effects* effects = game.room.first<Effects>();
    if (!effects) return;
    // Each coin draws from the game's source, so a different count shifts later draws in a seeded
    // game.
    for (int n = 0; n < count; ++n) effects->above.emit(effects->types, particle::coin, {x, y}, game.rng);
}

}  // namespace qv

