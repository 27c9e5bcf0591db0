#pragma once

#include "WickFramework/audio/GameAudio.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "houses/behaviours/LoopingSound.h"

namespace engine {
class Particles;
class Renderer;
}  // namespace engine

namespace mimsy {

class ItemView;

/// A pile of leaves that a rake sweeps away. While the rake works over it, leaves fly and the pile fades; once it has
/// been raked for the whole `fadeDuration` without a break, it is gone from the room and the save. Taken off sooner,
/// the rake leaves the pile whole again.
class RakeHandler : public engine::Component {
public:
    static void Describe(engine::Schema<RakeHandler>& schema);

    /// The rake begins: the fade starts afresh.
    void EmitParticles();
    /// The rake is taken off: the pile is whole again.
    void StopParticles();

    bool IsBeingRaked() const { return _fade.IsRunning(); }

protected:
    /// A pile that goes some other way, into the bin, say, takes its sound along.
    void OnDestroy() override { _sound.Stop(); }

private:
    engine::Routine RemoveLeafs();
    void SweepAway(ItemView& pile) const;

    engine::Ref<engine::Particles> _particles;
    engine::Ref<ItemView> _itemView;
    engine::Ref<engine::Renderer> _spriteRenderer;
    float _fadeDuration = 5;
    /// Loops while the rake works.
    wick::GameAudio _scratch;
    /// As the pile goes.
    wick::GameAudio _swept;
    engine::Ref<engine::Object> _sweptEffect;
    engine::RoutineHandle _fade;
    LoopingSound _sound;
};

}  // namespace mimsy
