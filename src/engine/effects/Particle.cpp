/*
 * Makes particles, steps them and paints them by a style that many of them share, while each
 * particle carries what sets it apart. `Make` does all the random draws at birth; afterwards
 * `Move` and `Paint` work from the particle and its age, so painting changes nothing.
 */
#include "engine/effects/Particle.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float kSwaysPerSecond = 0.7f;
constexpr Color kBackOfPaper{0.9f, 0.84f, 0.94f, 1};

std::size_t Pick(std::size_t count, RandomStream& random) { return random.Range(0, static_cast<int>(count)); }

/// The particle's own angle, in radians, in a rhythm of about `perSecond`.
float PhaseOf(const Particle& particle, float perSecond) {
    // The quirk changes both pace and start: at 0.5, with 0.7 per second and an age of 1, the
    // angle is 0.7 + 3.5 = 4.2 full turns.
    return 2 * kPi * (particle.age * perSecond * Lerp(0.7f, 1.3f, particle.quirk) + particle.quirk * 7);
}

}  // namespace

void Codec<Spread>::Read(const Node& node, Spread& value, ContentReader& /*reader*/) {
    const Vec2 limits = ParseVec2(node);
    value = {limits.x, limits.y};
}

void ParticleStyle::Describe(Schema<ParticleStyle>& schema) {
    schema.Field("sprites", &ParticleStyle::sprites)
        .Field("colors", &ParticleStyle::colors)
        .Field("life", &ParticleStyle::life)
        .Field("size", &ParticleStyle::size)
        .Field("sizeOverLife", &ParticleStyle::sizeOverLife)
        .Field("alphaOverLife", &ParticleStyle::alphaOverLife)
        .Field("area", &ParticleStyle::area)
        .Field("radius", &ParticleStyle::radius)
        .Field("direction", &ParticleStyle::direction)
        .Field("speed", &ParticleStyle::speed)
        .Field("gravity", &ParticleStyle::gravity)
        .Field("drag", &ParticleStyle::drag)
        .Field("sway", &ParticleStyle::sway)
        .Field("angle", &ParticleStyle::angle)
        .Field("spin", &ParticleStyle::spin)
        .Field("tumble", &ParticleStyle::tumble)
        .Field("faceMotion", &ParticleStyle::faceMotion);
}

Particle ParticleStyle::Make(const Affine& emitter, float fan, RandomStream& random) const {
    // With limits 0 and 360, a fan of 0.25 heads at 90 degrees.
    const Vec2 heading = Rotated({1, 0}, Lerp(direction.low, direction.high, fan));
    const Vec2 place = area * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    // The braces fix the order of the draws, so reordering these fields would give other particles
    // from the same seed. The position takes on the emitter's place, the velocity just its turn
    // and scale.
    return {.position = emitter.Point(place + heading * radius.Draw(random)),
            .velocity = emitter.Vector(heading * speed.Draw(random)),
            .scale = emitter.MeanScale(),
            .size = size.Draw(random),
            .angle = angle.Draw(random),
            .spin = spin.Draw(random),
            .life = life.Draw(random),
            .quirk = random.Value(),
            .color = colors.empty() ? Color::White() : colors[Pick(colors.size(), random)],
            .sprite = Pick(sprites.size(), random)};
}

void ParticleStyle::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity.y -= gravity * particle.scale * seconds;
    // Exponential, so that two steps of half a second slow a particle as much as one of a second.
    particle.velocity *= std::exp(-drag * seconds);
    particle.position += particle.velocity * seconds;
    // Sway shifts the position and not the velocity, so drag does not damp it and `faceMotion`
    // does not turn with it.
    particle.position.x += sway * particle.scale * std::cos(PhaseOf(particle, kSwaysPerSecond)) * seconds;
}

float ParticleStyle::Reach(const Particle& particle) const {
    // Without a sprite to show, a particle still lives and moves, but takes no room and paints
    // nothing.
    if (particle.sprite >= sprites.size() || !sprites[particle.sprite]) return 0;
    const Rect& box = sprites[particle.sprite]->Bounds();
    // The farthest corner from the pivot, which holds at any angle: a box from (-1, -1) to (3, 2)
    // reaches the length of (3, 2), about 3.6, times the size.
    return Length(glm::max(-box.min, box.max)) * std::abs(SizeOf(particle));
}

float ParticleStyle::SizeOf(const Particle& particle) const {
    return particle.size * particle.scale * sizeOverLife.Evaluate(particle.age / particle.life);
}

void ParticleStyle::Paint(const Particle& particle, const Affine& toPainter, Painter& painter) const {
    if (particle.sprite >= sprites.size() || !sprites[particle.sprite]) return;
    Color color = particle.color;
    color.a *= alphaOverLife.Evaluate(particle.age / particle.life);
    Vec2 scale(SizeOf(particle));
    if (tumble > 0) {
        // A slip of paper that turns over is seen narrower, and its back is a little darker.
        const float facing = std::cos(PhaseOf(particle, tumble));
        // Passes through 0 and turns negative, which mirrors the sprite while its back is seen.
        scale.y *= facing;
        if (facing < 0) color = color * kBackOfPaper;
    }
    const float turn = particle.angle + (faceMotion ? AngleOf(particle.velocity) : 0);
    painter.DrawSprite(*sprites[particle.sprite], toPainter * Affine::From(particle.position, turn, scale), color);
}

}  // namespace engine
