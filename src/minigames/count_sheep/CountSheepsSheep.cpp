#include "minigames/count_sheep/CountSheepsSheep.h"

#include "app/audio/AudioManager.h"
#include "app/effects/FXManager.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "minigames/count_sheep/CountSheepsControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CountSheepsSheep);

namespace {

/// The whole jump, in the air from start to landing; its arc is in the jump animation.
constexpr float kJumpSeconds = 1;
/// A sheep on autopilot takes off this far after the point from which a jump would just reach safety.
constexpr float kAutopilotLead = 0.5f;
/// A crashed sheep bounces back off the fence.
constexpr float kCrashBack = 0.5f;
constexpr float kCrashSeconds = 0.5f;

}  // namespace

void CountSheepsSheep::Describe(Schema<CountSheepsSheep>& schema) {
    schema.Required("_skeleton", &CountSheepsSheep::_skeleton)
        .Required("_walkingAnimation", &CountSheepsSheep::_walkingAnimation)
        .Required("_jumpAnimation", &CountSheepsSheep::_jumpAnimation)
        .Required("_crashAnimation", &CountSheepsSheep::_crashAnimation)
        .Required("_standAnimation", &CountSheepsSheep::_standAnimation)
        .Field("_SFXJump", &CountSheepsSheep::_SFXJump)
        .Required("_collider", &CountSheepsSheep::_collider, kOrOwn)
        .Shown("_paused", &CountSheepsSheep::_paused)
        .Shown("_currentState", &CountSheepsSheep::_currentState)
        .Shown("_speed", &CountSheepsSheep::_speed)
        .Shown("_autopilot", &CountSheepsSheep::_autopilot);
}

void CountSheepsSheep::Init(float speed, Vec2 jumpDistance, Ref<Object> savedPoint, Ref<CountSheepsControl> control) {
    _speed = speed;
    _jumpDistance = jumpDistance;
    _savedPoint = savedPoint;
    _control = control;
    _currentState = State::WALKING;
    SetClickable(true);
    PlayOwnPace();
}

void CountSheepsSheep::SetClickable(bool clickable) { _collider->SetEnabled(clickable); }

bool CountSheepsSheep::IsClickable() const { return _collider->IsEnabled(); }

void CountSheepsSheep::Pause() {
    _paused = true;
    // A crash plays out, and a jump lands; a sheep on its feet stops and looks round.
    if (_currentState != State::CRASH && _currentState != State::JUMPING) PlayOwnPace();
}

void CountSheepsSheep::Resume() {
    _paused = false;
    if (_currentState != State::JUMPING) PlayOwnPace();
}

void CountSheepsSheep::ActiveAutopilot() {
    SetClickable(false);
    _autopilot = true;
    // A sheep in the air keeps its jump, and Land puts it on autopilot: switched over now, it would jump again.
    if (_currentState != State::SAVED && _currentState != State::JUMPING) _currentState = State::AUTOPILOT;
}

void CountSheepsSheep::OnUpdate() {
    if (_paused) return;
    switch (_currentState) {
        case State::WALKING:
        case State::SAVED: WalkOn(); break;
        case State::AUTOPILOT:
            WalkOn();
            if (GetObject().Position().x > _savedPoint->Position().x - _jumpDistance.x + kAutopilotLead) {
                _jump.Restart(*this, Jump());
            }
            break;
        default: break;
    }
}

void CountSheepsSheep::WalkOn() { GetObject().SetLocalPosition(GetObject().LocalPosition() + Vec3(_speed, 0, 0)); }

void CountSheepsSheep::OnColliderClick() {
    if (_currentState != State::WALKING || _paused) return;
    if (_control) _control->SheepJump();
    SetClickable(false);
    _jump.Restart(*this, Jump());
}

Routine CountSheepsSheep::Jump() {
    _currentState = State::JUMPING;
    if (_SFXJump && !(_control && _control->GameFinished())) AudioManager::Get()->PlaySound(_SFXJump);
    _skeleton->Play(0, _jumpAnimation);
    _move.Kill();
    _move = tween::MoveLocalX(*this, GetObject(), GetObject().LocalPosition().x + _jumpDistance.x, kJumpSeconds)
                .Ease(Ease::Linear);
    co_await Seconds(kJumpSeconds / 2);
    co_await Seconds(kJumpSeconds / 2);
    Land();
}

void CountSheepsSheep::Land() {
    if (GetObject().Position().x > _savedPoint->Position().x) {
        _currentState = State::SAVED;
    } else if (_autopilot) {
        _currentState = State::AUTOPILOT;
    } else {
        _currentState = State::WALKING;
        SetClickable(true);
    }
    PlayOwnPace();
}

void CountSheepsSheep::OnTriggerBegin(Collider& other) {
    // Only the fence stops a sheep, and only one that walks into it from the front: a sheep that landed on its far
    // side walks on.
    if (other.GetObject().Tag() != kFenceTag || _currentState != State::WALKING || _paused) return;
    if (other.GetObject().Position().x < GetObject().Position().x) return;
    Crash();
}

void CountSheepsSheep::Crash() {
    // In its crash before the game pauses, so that the pause lets the crash play out.
    _currentState = State::CRASH;
    _skeleton->Play(0, _crashAnimation);
    _move.Kill();
    _move = tween::MoveLocalX(*this, GetObject(), GetObject().LocalPosition().x - kCrashBack, kCrashSeconds)
                .Ease(Ease::OutQuad);
    FXManager::Get()->ExtendedGameBadStepFX(false, true, true);
    if (_control) _control->SheepCrash();
}

void CountSheepsSheep::PlayOwnPace() {
    _skeleton->Play(0, _paused ? _standAnimation : _walkingAnimation, /*loop=*/true);
}

}  // namespace mimsy
