#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Collider;
class Particles;
}  // namespace engine

namespace mimsy {

/// Something in Fluffin's way, an obstacle or a power-up: once she meets it, it can be met no more, and it goes
/// with its sound and a puff of particles.
class RocketRaceObstacle : public engine::Component {
public:
    static void Describe(engine::Schema<RocketRaceObstacle>& schema);

    void Collision();

private:
    engine::Ref<engine::AudioClip> _collisionSFX;
    engine::Ref<engine::Object> _image;
    engine::Ref<engine::Particles> _collisionParticles;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace mimsy
