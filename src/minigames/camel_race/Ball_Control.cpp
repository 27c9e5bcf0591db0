#include "minigames/camel_race/Ball_Control.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "minigames/camel_race/Ball_View.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(Ball_Control);

namespace {

constexpr float kLeastAudibleSpeed = 2;

}  // namespace

void Ball_Control::Describe(Schema<Ball_Control>& schema) {
    schema.Required("rb", &Ball_Control::_rb, kOrOwn).Required("view", &Ball_Control::_view, kOrOwn);
}

void Ball_Control::Launch(Vec2 force) { _rb->AddImpulse(force); }

void Ball_Control::Accelerate(Vec2 force) { _rb->AddForce(force); }

void Ball_Control::Stop() { _rb->Stop(); }

void Ball_Control::Score(Vec2 holePosition, std::function<void()> onCompleteCallback) {
    // Its body rolls on while it shrinks, so it can enter a trigger again, and two slides would fight over it.
    if (std::exchange(_isSinking, true)) return;
    _view->ScoreAnimation(holePosition, std::move(onCompleteCallback));
}

void Ball_Control::OnContactBegin(const Contact& contact) {
    if (contact.other.GetComponent<Ball_Control>()) _view->CollisionFX(contact.point);
    if (contact.speed > kLeastAudibleSpeed) _view->CollisionSFX();
}

}  // namespace mimsy
