#include "minigames/air_hockey/AirHockeyUserPaddle.h"

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/air_hockey/AirHockeyControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(AirHockeyUserPaddle);

void AirHockeyUserPaddle::Describe(Schema<AirHockeyUserPaddle>& schema) {
    schema.Extends<AirHockeyPaddle>()
        .Required("_control", &AirHockeyUserPaddle::_control)
        .Required("rb", &AirHockeyUserPaddle::_rb, kOrOwn)
        .Shown("isDragging", &AirHockeyUserPaddle::_isDragging)
        .Shown("targetPos", &AirHockeyUserPaddle::_targetPos);
}

void AirHockeyUserPaddle::OnCreate() {
    AirHockeyPaddle::OnCreate();
    // Moved only by the finger and the glides home, it still pushes the puck.
    _rb->SetType(BodyType::Kinematic);
    _targetPos = _initialPosition;
    _rb->SetPosition(Vec2(GetObject().Position()));
    _rb->Stop();
}

void AirHockeyUserPaddle::MakeUpdate() {
    CalculateVelocity();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // A press on the back button is not a grab.
    const bool pressed = Input::PointerPressed() && !Input::IsOverUi();
    Drag(camera->ScreenToWorld(Input::PointerPosition()), pressed, Input::PointerHeld());
}

void AirHockeyUserPaddle::Drag(Vec2 pointer, bool pressed, bool held) {
    if (pressed && GetObject().GetComponent<Collider>()->Contains(pointer)) {
        _offsetWorld = Vec2(GetObject().Position()) - pointer;
        _isDragging = true;
    }
    if (!_isDragging) return;
    if (held) {
        _targetPos = Clamped(pointer + _offsetWorld, {_halfWidth, _halfHeight});
        _control->UserDrag();
        return;
    }
    CancelDrag();
}

void AirHockeyUserPaddle::CancelDrag() {
    _isDragging = false;
    _targetPos = BodyPosition();
}

void AirHockeyUserPaddle::KillTweensAndSync() {
    tween::KillAll(GetObject());
    const Vec2 position(GetObject().Position());
    _rb->SetPosition(position);
    _rb->Stop();
    _targetPos = position;
    _isDragging = false;
}

Vec2 AirHockeyUserPaddle::BodyPosition() const { return _rb->Position(); }

void AirHockeyUserPaddle::OnPhysicsStep() {
    // Left alone, the body keeps still: a kinematic body has no velocity of its own unless given one.
    if (_isDragging) _rb->MoveTo(_targetPos);
}

}  // namespace mimsy
