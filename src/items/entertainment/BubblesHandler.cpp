/*
 * Drives a pair of objects, a particle effect and a looping sound from one flag, so that they
 * change together. MakeBubbles also runs with false at creation, which puts all four in the
 * resting state before the first use.
 */
#include "items/entertainment/BubblesHandler.h"

#include "engine/effects/Particles.h"
#include "engine/scene/Object.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BubblesHandler);

void BubblesHandler::Describe(Schema<BubblesHandler>& schema) {
    schema.Extends<Component>()
        .Required("_openBubbles", &BubblesHandler::_openBubbles)
        .Required("_closeBubbles", &BubblesHandler::_closeBubbles)
        .Required("_particles", &BubblesHandler::_particles)
        .Field("bubblesSound", &BubblesHandler::_bubblesSound)
        .Operation("MakeBubbles", &BubblesHandler::MakeBubbles);
}

void BubblesHandler::MakeBubbles(bool on) {
    _blowing = on;
    _openBubbles->SetActive(on);
    _closeBubbles->SetActive(!on);
    // An unchanged state is not filtered out: a second call with true reaches Play and Start
    // again.
    if (on) {
        _particles->Play();
        _fizz.Start(_bubblesSound);
    } else {
        _particles->Stop();
        _fizz.Stop();
    }
}

}  // namespace mimsy
