/*
 * Moves an object left on each physics step while the race runs, and sends it back behind its
 * partner if it has one. Init must come first, since without a control nothing moves. Speed
 * changes run as a routine that writes the same speed the physics step reads.
 */
#include "minigames/rocket_race/RocketRaceParallax.h"

#include "engine/core/Time.h"
#include "minigames/rocket_race/NewRocketRaceControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(RocketRaceParallax);

void RocketRaceParallax::Describe(Schema<RocketRaceParallax>& schema) {
    schema.Field("_moveSpeed", &RocketRaceParallax::_moveSpeed)
        .Field("_resetPositionX", &RocketRaceParallax::_resetPositionX)
        .Field("_XstartPositionOffset", &RocketRaceParallax::_XstartPositionOffset)
        .Field("qeueTransform", &RocketRaceParallax::qeueTransform)
        .Shown("_defaultSpeed", &RocketRaceParallax::_defaultSpeed);
}

void RocketRaceParallax::Init(NewRocketRaceControl& control, RocketRaceModel& model) {
    _control = &control;
    _model = &model;
    // Taken before registering, so that a speed change from the control cannot become the default.
    _defaultSpeed = _moveSpeed;
    control.RegisterParallaxObject(this);
}

void RocketRaceParallax::OnPhysicsStep() {
    if (!_control || !_model->GameStarted()) return;
    Object& object = GetObject();
    Vec3 position = object.LocalPosition();
    position.x -= _moveSpeed * Time::kPhysicsStep;
    // With the partner at x 10 and an offset of 5, the object lands at 15. Without a partner it
    // just keeps going left.
    if (position.x <= _resetPositionX && qeueTransform) {
        position.x = qeueTransform->LocalPosition().x + _XstartPositionOffset;
    }
    object.SetLocalPosition(position);
}

void RocketRaceParallax::SetSpeedSmooth(float targetSpeed, float duration) {
    _speedRamp.Restart(*this, SpeedLerpRoutine(targetSpeed, duration));
}

Routine RocketRaceParallax::SpeedLerpRoutine(float targetSpeed, float duration) {
    // The first step is taken at once: a ramp that is restarted every frame still gets somewhere.
    const float startSpeed = _moveSpeed;
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        // From 2 to 6 over one second, the speed is 3 after a quarter of a second. A duration of
        // zero skips the loop and sets the target at once.
        _moveSpeed = Lerp(startSpeed, targetSpeed, elapsed / duration);
        co_await NextFrame();
    }
    _moveSpeed = targetSpeed;
}

}  // namespace mimsy
