#include "world/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

double pick(const ValueRange& r, Rng& rng) { return rng.range(r.low, r.high); }
// Without a wiggle nothing is taken from the generator, so later random values do not shift.
double swing(const Drift& d, Rng& rng) { return d.wiggle > 0 ? rng.range(-d.wiggle, d.wiggle) : 0; }

// Start, middle and end values over a life fraction t in [0, 1].
double blend(const std::array<double, 3>& v, double t) {
    // Two straight runs meeting at v[1]: for values 0, 1, 0 both t = 0.25 and t = 0.75 give 0.5.
    if (t < 0.5) return v[0] + (v[1] - v[0]) * (2 * t);
    return v[1] + (v[2] - v[1]) * (2 * t - 1);
}
Colour blend(const std::array<Colour, 3>& c, double t) {
    const auto channel = [&](auto member) {
        const std::array<double, 3> values{double(c[0].*member), double(c[1].*member), double(c[2].*member)};
        const double v = blend(values, t);
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return {channel(&Colour::r), channel(&Colour::g), channel(&Colour::b)};
}

// A turn by an angle in degrees, as the cosine and sine that rotate a vector by it counter-clockwise (y up).
struct Turn {
    double cos = 1;
    double sin = 0;

    Turn() = default;
    explicit Turn(double degrees) {
        const double r = degrees * kRadiansPerDegree;
        // A coin's swing of a thousandth of a degree is far below this: there the series' next terms (r^4 / 24
        // and r^5 / 120) lie below half a unit in the last place, so a few products give cos and sin to within
        // a unit in the last place.
        constexpr double kSeriesExact = 1e-4;
        if (std::abs(r) < kSeriesExact) {
            cos = 1 - r * r / 2;
            sin = r - r * r * r / 6;
        } else {
            cos = std::cos(r);
            sin = std::sin(r);
        }
    }
    void apply(double& x, double& y) const {
        const double turnedX = x * cos - y * sin;
        y = x * sin + y * cos;
        x = turnedX;
    }
};

void setShown(Particle& p, const ParticleType& type, double sizeSwing, double angleSwing) {
    p.shownSize = std::max(0.0, p.size + sizeSwing);
    // Only a type whose image turns with its motion needs the heading as an angle.
    const double motion = type.orientationFollowsMotion ? std::atan2(p.headingY, p.headingX) / kRadiansPerDegree : 0;
    p.shownAngle = p.orientation + motion + angleSwing;
}

}  // namespace

void ParticleSystem::emit(std::span<const ParticleType> types, ParticleTypeId type, Point at, Rng& rng) {
    const ParticleType& t = types[type];
    Particle p;
    p.type = type;
    p.x = at.x;
    p.y = at.y;
    p.life = rng.integer(static_cast<int>(std::lround(t.life.low)), static_cast<int>(std::lround(t.life.high)));
    const Turn heading{pick(t.direction.start, rng)};
    p.headingX = heading.cos;
    p.headingY = heading.sin;
    p.speed = pick(t.speed.start, rng);
    p.size = pick(t.size.start, rng);
    p.orientation = pick(t.orientation.start, rng);
    setShown(p, t, 0, 0);
    particles_.push_back(p);
}

void ParticleSystem::step(std::span<const ParticleType> types, Rng& gameRng, Rng& drawnOnlyRng) {
    // The pull of gravity and the turn of the increment, the same for every particle of a type; a system's
    // particles mostly share one.
    const ParticleType* cached = nullptr;
    Point pull;
    Turn turn;
    for (Particle& p : particles_) {
        const ParticleType& t = types[p.type];
        Rng& rng = t.drawnOnly ? drawnOnlyRng : gameRng;
        if (cached != &t) {
            const Turn down{t.gravityDirection};
            pull = {t.gravity * down.cos, t.gravity * down.sin};
            turn = Turn{t.direction.increment};
            cached = &t;
        }
        // Move by this step's velocity first, so a particle's first step is the motion it was emitted with. The
        // swing turns this step's motion only.
        const double angleSwing = swing(t.direction, rng);
        const double speed = p.speed + swing(t.speed, rng);
        double moveX = p.headingX;
        double moveY = p.headingY;
        if (angleSwing != 0) Turn{angleSwing}.apply(moveX, moveY);
        p.x += speed * moveX;
        p.y -= speed * moveY;
        ++p.age;

        turn.apply(p.headingX, p.headingY);
        p.speed += t.speed.increment;
        p.size += t.size.increment;
        p.orientation += t.orientation.increment;

        const double vx = p.speed * p.headingX + pull.x;
        const double vup = p.speed * p.headingY + pull.y;
        p.speed = std::sqrt(vx * vx + vup * vup);
        if (p.speed > 0) {
            p.headingX = vx / p.speed;
            p.headingY = vup / p.speed;
        }

        setShown(p, t, swing(t.size, rng), swing(t.orientation, rng));
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::draw(std::span<const ParticleType> types, const View& view, SpriteTable sprites,
                          DrawList& out) const {
    for (const Particle& p : particles_) {
        const ParticleType& t = types[p.type];
        const SpriteMeta& meta = sprites[static_cast<std::size_t>(t.sprite)];
        const double reach = std::max(meta.width, meta.height) * p.shownSize;
        if (!view.intersects({p.x - reach, p.y - reach, p.x + reach, p.y + reach})) continue;
        // A life of 0 counts as fully lived, which avoids dividing by zero.
        const double lived = p.life > 0 ? static_cast<double>(p.age) / p.life : 1;
        out.image(Layer::World, {.sprite = t.sprite,
                                 .frame = t.animated ? p.age % std::max(1, meta.frames) : 0,
                                 .x = p.x,
                                 .y = p.y,
                                 .depth = depth_,
                                 .xscale = p.shownSize,
                                 .yscale = p.shownSize,
                                 .angle = p.shownAngle,
                                 .alpha = blend(t.alphas, lived),
                                 .tint = blend(t.colours, lived)});
    }
}

}  // namespace qv
