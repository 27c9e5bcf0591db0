#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Particles;
}  // namespace engine

namespace mimsy {

/// A piece of a level that knocks when something hits it hard enough, with a puff of particles if it has some.
class CollisionSound : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<CollisionSound>& schema);

protected:
    void OnContactBegin(const engine::Contact& contact) override;

private:
    engine::Ref<engine::AudioClip> _clip;
    engine::Ref<engine::Particles> _particle;
    /// A squared speed: slower bodies roll on in silence.
    float _velocityThreshold = 1;
};

}  // namespace mimsy
