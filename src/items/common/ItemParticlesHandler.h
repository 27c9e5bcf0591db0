#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Particles;
}

namespace mimsy {

/// Lets other behaviours, and content, switch one of an item's particle effects.
class ItemParticlesHandler : public engine::Component {
public:
    static void Describe(engine::Schema<ItemParticlesHandler>& schema);

    void EmitParticles();
    void StopParticles();
    void SwitchParticlesOnOff();

private:
    engine::Ref<engine::Particles> _particles;
};

}  // namespace mimsy
