/*
 * Swings the launcher's arrow each frame and throws balls at the angle it has reached. Thrown
 * balls are remembered so that StopBalls can halt them together.
 */
#include "minigames/camel_race/BallLauncher_Control.h"

#include "engine/core/Time.h"
#include "minigames/camel_race/BallLauncher_View.h"
#include "minigames/camel_race/Ball_Control.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BallLauncher_Control);

void BallLauncher_Control::Describe(Schema<BallLauncher_Control>& schema) {
    schema.Field("view", &BallLauncher_Control::_view, kOrOwn);
}

void BallLauncher_Control::Initialize(const BallLauncher_Model& model) {
    _model = model;
    _swing.emplace(model.minAngle, model.maxAngle, model.rotationSpeed);
}

void BallLauncher_Control::OnUpdate() {
    if (_swing) _view->UpdateArrow(_swing->Advance(Time::Delta()));
}

void BallLauncher_Control::ThrowBall() {
    // The model and the swing are set together in Initialize, so this check covers the swing too.
    if (!_model) return;
    const Ref<Ball_Control> ball = _view->CreateBall();
    _view->RemovePreviewBall();
    _ballsList.push_back(ball);
    // The impulse starts out pointing right and is then turned: a force of 10 at 90 degrees
    // becomes (0, 10).
    ball->Launch(Rotated({_model->launchForce, 0}, _swing->Angle()));
}

void BallLauncher_Control::ShowEmpty() { _view->ShowEmpty(); }

void BallLauncher_Control::ReloadBall() { _view->CreatePreviewBall(); }

void BallLauncher_Control::StopBalls() {
    for (const Ref<Ball_Control>& ball : _ballsList) {
        // Balls destroy themselves after sinking, but their entries stay in the list.
        if (ball) ball->Stop();
    }
}

}  // namespace mimsy
