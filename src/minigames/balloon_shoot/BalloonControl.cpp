/*
 * Takes one balloon from its first contact with a ball to its removal. A ball that enters the
 * trigger is spent, its damage lowers the health in the shared model, and the view shows the new
 * health. At zero the popped callback runs and the view explodes; a balloon that finishes its rise
 * goes through the other callback instead. Initialize has to come first, as it supplies the model
 * and both callbacks.
 */
#include "minigames/balloon_shoot/BalloonControl.h"

#include "engine/physics/Collider.h"
#include "minigames/balloon_shoot/BalloonProjectile.h"
#include "minigames/balloon_shoot/BalloonView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BalloonControl);

void BalloonControl::Describe(Schema<BalloonControl>& schema) {
    schema.Extends<Component>().Required("view", &BalloonControl::_view, kOrOwn);
}

BalloonControl& BalloonControl::Initialize(SharedBalloon model, BalloonCallback onBalloonPopped,
                                           BalloonCallback onBalloonEndMovement) {
    _model = std::move(model);
    _onBalloonPopped = std::move(onBalloonPopped);
    _onBalloonEndMovement = std::move(onBalloonEndMovement);
    _view->Initialize(*_model, [this] { OnEndMovement(); });
    return *this;
}

void BalloonControl::OnTriggerBegin(Collider& other) {
    const Ref<BalloonProjectile> ball = other.GetComponent<BalloonProjectile>();
    if (!ball) return;
    ball->OnHit();
    OnHit(ball->Damage());
}

void BalloonControl::OnHit(int damage) {
    _model->TakeDamage(damage);
    _view->UpdateHealth(_model->Health());
    if (_model->Health() > 0) return;
    // Reported before Explode, which destroys the view's object.
    _onBalloonPopped(_model);
    _view->Explode(_model->Type());
}

void BalloonControl::OnEndMovement() {
    _onBalloonEndMovement(_model);
    GetObject().Destroy();
}

}  // namespace mimsy
