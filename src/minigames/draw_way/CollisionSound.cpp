/*
 * Starts a clip and optional particles on contact, unless the other body is too slow.
 */
#include "minigames/draw_way/CollisionSound.h"

#include "app/audio/AudioManager.h"
#include "engine/effects/Particles.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CollisionSound);

void CollisionSound::Describe(Schema<CollisionSound>& schema) {
    schema.Required("_clip", &CollisionSound::_clip)
        .Field("_particle", &CollisionSound::_particle)
        .Field("_velocityThreshold", &CollisionSound::_velocityThreshold);
}

void CollisionSound::OnContactBegin(const Contact& contact) {
    const Ref<Body> body = contact.other.AttachedBody();
    if (body) {
        const Vec2 velocity = body->Velocity();
        // The dot product is the squared speed, which saves a root. With a threshold of 1,
        // velocity (1, 0) gives 1 and stays silent, while (1, 1) gives 2 and sounds.
        if (glm::dot(velocity, velocity) <= _velocityThreshold) return;
    }
    if (_particle) _particle->Play();
    AudioManager::Get()->PlaySound(_clip, /*loop=*/true);
}

}  // namespace mimsy
