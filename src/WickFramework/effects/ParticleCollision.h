#pragma once

#include "engine/effects/Particles.h"

namespace wick {

/// Tells when the particles of its object reach something: once in its life, or else at most once in 0.4 s.
class ParticleCollision : public engine::Component, public engine::ParticleListener {
public:
    static void Describe(engine::Schema<ParticleCollision>& schema);

    /// What the particles end on.
    void SetCollider(engine::Ref<engine::Object> plane);
    void OnParticleHit(engine::Particles& emitter, engine::Object& struck) override;

    engine::BoundEvent<> OnCollision;

private:
    bool _isListening = true;
    bool _disableOnCollision = true;
};

}  // namespace wick
