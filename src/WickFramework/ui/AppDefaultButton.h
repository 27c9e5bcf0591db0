#pragma once

#include "WickFramework/animation/TapAnimation.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Particles;
class Sprite;
}  // namespace engine

namespace wick {

/// A button in the world, beside a collider. Its first child is what squeezes while it is held and springs back.
class AppDefaultButton : public engine::Component, public engine::PressListener {
public:
    static constexpr float kIdleSeconds = 1.2f;

    static void Describe(engine::Schema<AppDefaultButton>& schema);

    virtual void Enable(bool enabled) { _isEnabled = enabled; }
    /// Whether it reacts, which is another matter than whether the component is enabled.
    virtual bool IsButtonEnabled() const { return _isEnabled; }
    virtual void SetStateByPopup(bool disabled) { _disabledByPopup = disabled; }
    /// It breathes until it is pressed.
    virtual void StartIdleAnimation(float duration = kIdleSeconds);

    // These two concern the first child's first child.
    virtual void ChangeSprite(engine::Ref<engine::Sprite> sprite);
    virtual void AddObject(engine::Object& object);

    engine::Event<> OnPressDown;
    /// A click.
    engine::Event<> OnPressUp;

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void OnColliderPress() override;
    void OnColliderClick() override;
    void OnColliderRelease() override;

    virtual void MouseDownAction();
    virtual void MouseUpAction() { _onHoldUp.Raise(); }
    virtual void MouseUpAsButtonAction();

private:
    bool Reacts() const { return _isEnabled && !_disabledByPopup; }
    void FollowPopups();
    void StopAnimations();
    engine::Routine RepeatHold();
    engine::Routine SpringBack();

    engine::Ref<engine::AudioClip> _soundFX;
    bool _showParticles = true;
    bool _isEnabled = true;
    bool _mustPlayIdleAnimation = false;
    bool _loopEventUntilRelease = false;
    engine::BoundEvent<> _onClick;
    engine::BoundEvent<> _onHoldDown;
    engine::BoundEvent<> _onHoldUp;
    /// Whether the PopupManager's popups switch it off, on any layer.
    bool _forceDisableByPopup = false;
    /// The same, unless it is on the layer "UI".
    bool _disableWhenBehindPopup = true;

    engine::Ref<engine::Particles> _touchParticles;
    engine::Ref<engine::Object> _buttonParent;
    engine::Vec3 _initialScale;
    TapAnimation _mouseUpAnimation;
    TapAnimation _idleAnimation;
    bool _isPressed = false;
    bool _disabledByPopup = false;
    engine::RoutineSlot _holding;
};

}  // namespace wick
