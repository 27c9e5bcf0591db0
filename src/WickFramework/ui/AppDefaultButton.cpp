/*
 * Turns presses on a collider into events and a squeeze of the first child. A press squeezes it
 * and raises the hold event, a click plays particles and sound and raises the click events, and a
 * release springs it back a frame later. _isPressed links the press to the hold loop and the
 * release. _isEnabled and _disabledByPopup together decide whether presses and clicks are
 * answered.
 */
#include "WickFramework/ui/AppDefaultButton.h"

#include "WickFramework/animation/CodeAnimation.h"
#include "WickFramework/audio/AudioCoreManager.h"
#include "WickFramework/popups/PopupManager.h"
#include "engine/core/Log.h"
#include "engine/effects/Particles.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(AppDefaultButton);

namespace {
constexpr Vec3 kSqueeze{0.8f, 0.7f, 1};
constexpr float kBreath = 1.1f;
constexpr float kSpringSeconds = 0.7f;
}  // namespace

void AppDefaultButton::Describe(Schema<AppDefaultButton>& schema) {
    schema.Extends<Component>()
        .Field("_soundFX", &AppDefaultButton::_soundFX)
        .Field("_showParticles", &AppDefaultButton::_showParticles)
        .Field("_isEnabled", &AppDefaultButton::_isEnabled)
        .Field("_mustPlayIdleAnimation", &AppDefaultButton::_mustPlayIdleAnimation)
        .Field("_loopEventUntilRelease", &AppDefaultButton::_loopEventUntilRelease)
        .Field("_onClick", &AppDefaultButton::_onClick)
        .Field("_onHoldDown", &AppDefaultButton::_onHoldDown)
        .Field("_onHoldUp", &AppDefaultButton::_onHoldUp)
        .Field("_forceDisableByPopup", &AppDefaultButton::_forceDisableByPopup)
        .Field("_disableWhenBehindPopup", &AppDefaultButton::_disableWhenBehindPopup);
    schema.Operation("Enable", &AppDefaultButton::Enable);
}

void AppDefaultButton::OnValidate() {
    if (!GetComponent<Collider>()) Log::Error("You need a Collider2D on this object!");
    // This one throws because OnCreate takes the first child unconditionally.
    if (GetObject().ChildCount() == 0) throw ContentError("An AppDefaultButton needs a child to squeeze.");
}

void AppDefaultButton::OnCreate() {
    _buttonParent = GetObject().Child(0);
    _touchParticles = GetComponentInDescendants<Particles>();
    // Squeeze, breathing and spring all start from this stored scale and not from the current one,
    // so repeated presses do not add up.
    _initialScale = _buttonParent->LocalScale();
}

void AppDefaultButton::OnEnable() {
    // A button that was disabled while held would otherwise come back squeezed and still marked as
    // pressed.
    _isPressed = false;
    _buttonParent->SetLocalScale(_initialScale);
}

void AppDefaultButton::OnStart() {
    if (_mustPlayIdleAnimation) StartIdleAnimation();
    // Decided once, at the start: a later change of the layer or of these flags does not alter the
    // subscriptions.
    if (_forceDisableByPopup || (_disableWhenBehindPopup && GetObject().Layer() != "UI")) FollowPopups();
}

void AppDefaultButton::FollowPopups() {
    const Ref<PopupManager> popups = PopupManager::Get();
    if (!popups) return;
    popups->OnPopupShow.Subscribe(*this, [this] { SetStateByPopup(true); });
    popups->OnAllPopupsHidden.Subscribe(*this, [this] { SetStateByPopup(false); });
}

void AppDefaultButton::StartIdleAnimation(float duration) {
    // Two loops must not drive the same scale.
    _idleAnimation.Stop();
    _idleAnimation = CodeAnimation::Animate(*this, *_buttonParent, duration, CurveType::SOFT_LOOP,
                                            PoseTargets::Scale(_initialScale * kBreath), {.loop = true});
}

void AppDefaultButton::StopAnimations() {
    _idleAnimation.Stop();
    _mouseUpAnimation.Stop();
}

void AppDefaultButton::OnColliderPress() {
    if (!Reacts()) return;
    // A running animation would write over the squeeze. An initial scale of (2, 2, 1) becomes
    // (1.6, 1.4, 1).
    StopAnimations();
    _buttonParent->SetLocalScale(_initialScale * kSqueeze);
    // Must be set before MouseDownAction, since RepeatHold goes on only while it is true.
    _isPressed = true;
    OnPressDown.Raise();
    MouseDownAction();
}

void AppDefaultButton::MouseDownAction() {
    if (_loopEventUntilRelease) {
        _holding.Restart(*this, RepeatHold());
    } else {
        _onHoldDown.Raise();
    }
}

Routine AppDefaultButton::RepeatHold() {
    while (_isPressed) {
        _onHoldDown.Raise();
        co_await NextFrame();
    }
}

void AppDefaultButton::OnColliderRelease() {
    // The click, which comes first, may have hidden the button.
    if (!_disabledByPopup && GetObject().IsActive()) StartRoutine(SpringBack());
}

Routine AppDefaultButton::SpringBack() {
    StopAnimations();
    co_await NextFrame();
    // Clearing the flag also ends RepeatHold. A release without an answered press finds it false
    // and skips the spring, while MouseUpAction runs either way.
    if (std::exchange(_isPressed, false)) {
        _mouseUpAnimation = CodeAnimation::Animate(*this, *_buttonParent, kSpringSeconds, CurveType::OUT_ELASTIC,
                                                   PoseTargets::Scale(_initialScale));
    }
    MouseUpAction();
}

void AppDefaultButton::OnColliderClick() {
    if (!Reacts()) return;
    if (_touchParticles && _showParticles) _touchParticles->Play();
    if (_soundFX) AudioCoreManager::Get()->PlaySound(_soundFX);
    MouseUpAsButtonAction();
}

void AppDefaultButton::MouseUpAsButtonAction() {
    _onClick.Raise();
    OnPressUp.Raise();
}

void AppDefaultButton::ChangeSprite(Ref<Sprite> sprite) {
    // Needs a child below the first child, and a SpriteRenderer on it.
    _buttonParent->Child(0)->GetComponent<SpriteRenderer>()->SetSprite(sprite);
}

void AppDefaultButton::AddObject(Object& object) { object.SetParent(_buttonParent->Child(0)); }

}  // namespace wick
