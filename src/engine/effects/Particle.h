#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/schema/Schema.h"

namespace engine {

class Painter;

/// The limits between which each particle draws a value. In content: `[low, high]`, or one number.
struct Spread {
    float low = 0;
    float high = 0;

    float Draw(RandomStream& random) const { return random.Range(low, high); }
};

template <>
struct Codec<Spread> {
    static void Read(const Node& node, Spread& value, ContentReader& reader);
    static Node Show(const Spread& value) { return Node::List({value.low, value.high}); }
};

struct Particle {
    Vec2 position;
    Vec2 velocity;
    /// The scale of its emitter when it was born, which all its lengths take on.
    float scale = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float life = 1;
    /// In 0..1. Keeps particles from swaying and tumbling in step.
    float quirk = 0;
    Color color;
    std::size_t sprite = 0;

    bool IsAlive() const { return age < life; }
};

/// How the particles of one emitter are born, move and look. Lengths are the emitter's units, angles degrees.
/// docs/effects.md describes each field.
struct ParticleStyle {
    static void Describe(Schema<ParticleStyle>& schema);

    /// A new particle, placed by `emitter` in the space in which it will move. `fan`, in 0..1, picks its direction.
    Particle Make(const Affine& emitter, float fan, RandomStream& random) const;
    void Move(Particle& particle, float seconds) const;
    float SizeOf(const Particle& particle) const;
    /// How far from its position a particle may be painted.
    float Reach(const Particle& particle) const;
    void Paint(const Particle& particle, const Affine& toPainter, Painter& painter) const;

    std::vector<Ref<Sprite>> sprites;
    std::vector<Color> colors;
    Spread life{1, 1};
    Spread size{1, 1};
    Curve sizeOverLife = Curve::Linear(0, 1, 1, 1);
    Curve alphaOverLife = Curve::Linear(0, 1, 1, 1);

    Vec2 area;
    Spread radius;
    Spread direction{0, 360};
    Spread speed;
    float gravity = 0;
    float drag = 0;
    float sway = 0;

    Spread angle;
    Spread spin;
    float tumble = 0;
    bool faceMotion = false;
};

}  // namespace engine
