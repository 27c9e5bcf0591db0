#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace mimsy {

class PosterMakerControl;

/// A knob that the child drags within a circle round its rest to steer the crane, and that springs back when let go.
class PosterMakerJoystick : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Schema<PosterMakerJoystick>& schema);

    /// A disabled knob can still be let go, but steers nothing, and its movement sound stops.
    void Enable(bool value);
    bool IsEnabled() const { return _enabled; }
    bool IsDragging() const { return _isDragging; }
    /// Takes where the knob stands now as its rest.
    void SetInitialPosition();
    engine::Vec2 InitialPosition() const { return _initialPosition; }
    /// The looping movement sound while the knob steers; empty while it is still, and while the sounds are muted.
    engine::Ref<engine::AudioSource> MovementSound() const { return _asArmMovement; }

    /// Where a finger at `pointer` puts the knob, from its rest: never farther than `maxRadius`.
    static engine::Vec2 KnobOffset(engine::Vec2 pointer, engine::Vec2 dragOffset, engine::Vec2 rest, float maxRadius);

protected:
    void OnColliderPress() override;
    void OnColliderRelease() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    void Steer();
    void StopMovementSound();

    float _maxRadius = 1;
    engine::Ref<PosterMakerControl> _control;
    engine::Vec3 _initialPosition{};
    engine::Vec3 _dragOffset{};
    bool _isDragging = false;
    bool _enabled = false;
    engine::Ref<engine::AudioClip> _SFXArmMovement;
    engine::Ref<engine::AudioSource> _asArmMovement;
};

}  // namespace mimsy
