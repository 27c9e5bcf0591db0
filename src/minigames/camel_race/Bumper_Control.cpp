/*
 * Turns a ball's contact with a bumper into sparks, a wobble and a shared event. OnContactBegin
 * filters out anything that is not a ball, works out where the ball lies and hands that angle to
 * Bumper_View, then raises the static event that the race listens to.
 */
#include "minigames/camel_race/Bumper_Control.h"

#include "engine/animator/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Instantiate.h"
#include "minigames/camel_race/Ball_Control.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(Bumper_Control);
ENGINE_REGISTER(Bumper_View);

void Bumper_View::Describe(Schema<Bumper_View>& schema) {
    schema.Required("hitFxPrefab", &Bumper_View::_hitFxPrefab)
        .Required("hitTransform", &Bumper_View::_hitTransform)
        .Required("animator", &Bumper_View::_animator)
        .Field("baseAngleOffset", &Bumper_View::_baseAngleOffset);
}

void Bumper_View::OnCollisionEnterMethod(float angle) {
    // The turn must come before the sparks are made, because they are spawned on this transform. A
    // ball at 90 degrees gives 90 - 130 = -40 with the default offset.
    _hitTransform->SetAngle(angle - _baseAngleOffset);
    Instantiate(_hitFxPrefab, _hitTransform)->Play();
    _animator->SetTrigger("Bounce");
}

void Bumper_Control::Describe(Schema<Bumper_Control>& schema) { schema.Required("view", &Bumper_Control::_view); }

void Bumper_Control::Initialize() {
    if (onBounceAction.HasHandlers()) _initialized = true;
}

void Bumper_Control::OnContactBegin(const Contact& contact) {
    if (!contact.other.GetComponent<Ball_Control>()) return;
    const Vec2 towardsBall = contact.other.GetObject().Position() - GetObject().Position();
    // Repeat brings the angle into one full turn, so -90 becomes 270.
    _view->OnCollisionEnterMethod(Repeat(AngleOf(towardsBall), 360));
    onBounceAction.Raise();
}

}  // namespace mimsy
