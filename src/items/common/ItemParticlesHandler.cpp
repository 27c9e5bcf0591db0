/*
 * Passes play and stop calls on to one particle effect that content must assign.
 */
#include "items/common/ItemParticlesHandler.h"

#include "engine/effects/Particles.h"

namespace mimsy {

ENGINE_REGISTER(ItemParticlesHandler);

void ItemParticlesHandler::Describe(engine::Schema<ItemParticlesHandler>& schema) {
    schema.Extends<Component>()
        .Required("_particles", &ItemParticlesHandler::_particles)
        .Operation("EmitParticles", &ItemParticlesHandler::EmitParticles)
        .Operation("StopParticles", &ItemParticlesHandler::StopParticles)
        .Operation("SwitchParticlesOnOff", &ItemParticlesHandler::SwitchParticlesOnOff);
}

void ItemParticlesHandler::EmitParticles() { _particles->Play(); }

void ItemParticlesHandler::StopParticles() { _particles->Stop(); }

// Asks the effect itself and keeps no flag, so direct calls to EmitParticles or StopParticles
// cannot put the switch out of step.
void ItemParticlesHandler::SwitchParticlesOnOff() { _particles->IsPlaying() ? StopParticles() : EmitParticles(); }

}  // namespace mimsy
