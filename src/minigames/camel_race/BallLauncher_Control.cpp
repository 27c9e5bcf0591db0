#include "minigames/camel_race/BallLauncher_Control.h"

#include "engine/core/Time.h"
#include "minigames/camel_race/BallLauncher_View.h"
#include "minigames/camel_race/Ball_Control.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BallLauncher_Control);

void BallLauncher_Control::Describe(Schema<BallLauncher_Control>& schema) {
    schema.Field("view", &BallLauncher_Control::_view);
}

void BallLauncher_Control::OnValidate() {
    if (!_view) _view = GetComponent<BallLauncher_View>();
}

void BallLauncher_Control::OnUpdate() {
    if (!_model) return;
    float& angle = _model->currentAngle;
    angle += _model->rotationSpeed * _rotationDirection * Time::Delta();
    if (angle >= _model->maxAngle) {
        angle = _model->maxAngle;
        _rotationDirection = -1;
    } else if (angle <= _model->minAngle) {
        angle = _model->minAngle;
        _rotationDirection = 1;
    }
    _view->UpdateArrow(angle);
}

void BallLauncher_Control::ThrowBall() {
    if (!_model) return;
    const Ref<Ball_Control> ball = _view->CreateBall();
    _view->RemovePreviewBall();
    _ballsList.push_back(ball);
    ball->Launch(Rotated({_model->launchForce, 0}, _model->currentAngle));
}

void BallLauncher_Control::ShowEmpty() { _view->ShowEmpty(); }

void BallLauncher_Control::ReloadBall() { _view->CreatePreviewBall(); }

void BallLauncher_Control::StopBalls() {
    for (const Ref<Ball_Control>& ball : _ballsList) {
        if (ball) ball->Stop();
    }
}

}  // namespace mimsy
