/*
 * Turns particle hits from this object's own emitter into OnCollision events, with a pause after
 * each so that a burst does not raise one per particle.
 */
#include "WickFramework/effects/ParticleCollision.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(ParticleCollision);

namespace {
constexpr float kRestSeconds = 0.4f;
}

void ParticleCollision::Describe(Schema<ParticleCollision>& schema) {
    schema.Field("OnCollision", &ParticleCollision::OnCollision)
        .Field("_isEnabled", &ParticleCollision::_isListening)
        .Field("_disableOnCollision", &ParticleCollision::_disableOnCollision);
}

void ParticleCollision::SetCollider(Ref<Object> plane) { GetComponent<Particles>()->SetTarget(plane); }

void ParticleCollision::OnParticleHit(Particles& emitter, Object& /*struck*/) {
    if (!_isListening || &emitter.GetObject() != &GetObject()) return;
    // Listening stops before the event is raised, so a hit during the handlers is ignored. It
    // resumes after 0.4 seconds unless _disableOnCollision is set.
    _isListening = false;
    if (!_disableOnCollision) After(*this, Seconds(kRestSeconds), [this] { _isListening = true; });
    OnCollision.Raise();
}

}  // namespace wick
