/*
 * Takes an object out of the race once it has been met. Collision switches off the collider before
 * the sound, the hiding and the particles, so the same object cannot be met twice.
 */
#include "minigames/rocket_race/RocketRaceObstacle.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/effects/Particles.h"
#include "engine/physics/Collider.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(RocketRaceObstacle);

void RocketRaceObstacle::Describe(Schema<RocketRaceObstacle>& schema) {
    schema.Required("_collisionSFX", &RocketRaceObstacle::_collisionSFX)
        .Required("_image", &RocketRaceObstacle::_image)
        .Field("_collisionParticles", &RocketRaceObstacle::_collisionParticles)
        .Required("collider", &RocketRaceObstacle::_collider, kOrOwn);
    schema.Operation("Collision", &RocketRaceObstacle::Collision);
}

void RocketRaceObstacle::Collision() {
    _collider->SetEnabled(false);
    AudioManager::Get()->PlaySound(_collisionSFX);
    // Hiding the picture does not destroy the object: its other components live on until its owner
    // removes it.
    _image->SetActive(false);
    if (_collisionParticles) _collisionParticles->Play();
}

}  // namespace mimsy
