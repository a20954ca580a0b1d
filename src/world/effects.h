// Effects: owns the three particle systems and the particle types of the whole game, and the two emitters
// (coin bursts and exhaust smoke) that reach them.
#pragma once

#include <array>

#include "platform/room.h"
#include "world/particles.h"

namespace qv {

namespace particle {
inline constexpr ParticleTypeId coin = 0;
inline constexpr ParticleTypeId my_smoke_power_plant = 1;    // smoke A: quick dark puffs
inline constexpr ParticleTypeId my_smoke_power_plant_2 = 2;  // smoke B: slow puffs that turn with their drift
}  // namespace particle

class Effects final : public Instance {
public:
    // `above` lies kAboveOffset in front of Effects, in front of the map's tiles and objects.
    static constexpr double kDepth = 0;
    static constexpr double kAboveOffset = -10000;

    const char* className() const override { return "Effects"; }
    // LoadParticles: the systems and types, kept for the whole game.
    void onCreate(Game& game) override;
    void onStep(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
    void fields(FieldVisitor& v) override;  // the dump shows how many particles each system holds

    std::array<ParticleType, 3> types{};
    ParticleSystem above{kDepth + kAboveOffset};
    ParticleSystem middle{kDepth};
    ParticleSystem below{kDepth};
    // Where exhaust draws its chance: seeded from the game's seed and never saved, apart from the game's source.
    Rng drawnOnlyRng;
};

// The settings of the three types as a new game loads them.
std::array<ParticleType, 3> defaultParticleTypes();

// `count` groups of exhaust at world point (x, y), spread over a disc of radius r: one smoke A puff into
// `above` and two smoke B puffs into a system picked at random. Nothing happens without an Effects object.
void smoke(Game& game, double x, double y, double r, int count);
// `count` coins into `above` at world point (x, y).
void coinBurst(Game& game, double x, double y, int count);

}  // namespace qv
