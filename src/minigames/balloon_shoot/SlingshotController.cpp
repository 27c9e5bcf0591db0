#include "minigames/balloon_shoot/SlingshotController.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "minigames/balloon_shoot/BalloonProjectile.h"
#include "minigames/balloon_shoot/SlingshotView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SlingshotController);

namespace {

constexpr int kBallDamage = 1;

Vec2 Finger() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

}  // namespace

void SlingshotController::Describe(Schema<SlingshotController>& schema) {
    schema.Extends<Component>()
        .Required("ProjectilePrefab", &SlingshotController::_projectilePrefab)
        .Required("PreviewBallPrefab", &SlingshotController::_previewBallPrefab)
        .Required("View", &SlingshotController::_view)
        .Field("Model", &SlingshotController::_model);
}

void SlingshotController::OnCreate() {
    _previewBall = Instantiate(_previewBallPrefab,
                               {.parent = _view->LaunchPointBone(), .position = Vec3(_view->LaunchPoint(), 0)});
    _previewBall->SetActive(false);
}

void SlingshotController::OnUpdate() {
    if (Input::PointerPressed() && _gameStart && !_gameEnded) BeginPull(Finger());
    if (!_swipeStartPos) return;
    const Vec2 swipe = _model.CalculateSwipeVector(*_swipeStartPos, Finger());
    Aim(swipe);
    if (Input::PointerReleased()) Shoot(swipe);
}

void SlingshotController::BeginPull(Vec2 finger) {
    _swipeStartPos = finger;
    _previewBall->SetActive(true);
    _view->CreateTargetFx();
}

void SlingshotController::Aim(Vec2 swipe) {
    _view->UpdateLaunchtPos(swipe);
    _view->PlayHold();
    const Vec2 destination = _model.CalculateDestination(_view->LaunchPoint(), swipe);
    _view->UpdateFeedbackPosition(destination);
    _view->UpdateTrajectory(destination);
}

void SlingshotController::Shoot(Vec2 swipe) {
    _previewBall->SetActive(false);
    _view->PlayShoot();
    const Vec2 start = _view->LaunchPoint();
    Instantiate(_projectilePrefab, {.position = Vec3(start, 0)})
        ->Initialize(start, _model.CalculateDestination(start, swipe), _model.FlightDuration, kBallDamage);
    _swipeStartPos.reset();
    _view->ResetView();
}

}  // namespace mimsy
