/*
 * Replaces the cooking animation with one that also shows splashes between start and finish.
 */
#include "items/cooking/BlenderCook.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BlenderCook);

void BlenderCook::Describe(Schema<BlenderCook>& schema) {
    schema.Extends<Cook>().Required("_top", &BlenderCook::_top).Required("_particles", &BlenderCook::_particles);
}

Routine BlenderCook::PlayCookingAnimation() {
    // Read once for the whole run, so that splashes switched on are also switched off if the lid
    // is put back meanwhile.
    const bool splashes = !_top->IsActiveSelf();
    co_await Play(0, _startAnimationName);
    if (splashes) _particles->SetActive(true);
    // Repeats, but is awaited for one pass only; the finish then replaces it.
    co_await Play(0, _loopAnimationName, true);
    Play(0, _finishAnimationName);
    if (splashes) _particles->SetActive(false);
}

}  // namespace mimsy
