/*
 * Turns a finger's pull into a shot. While the pull lasts, each frame recomputes the swipe and
 * moves the launch point, the target marker and the trajectory; on release a ball flies to the
 * destination worked out from the same swipe. A single preview ball is shown and hidden between
 * shots.
 */
#include "minigames/balloon_shoot/SlingshotController.h"

#include "engine/scene/Instantiate.h"
#include "minigames/balloon_shoot/BalloonProjectile.h"
#include "minigames/balloon_shoot/SlingshotView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SlingshotController);

namespace {

constexpr int kBallDamage = 1;

}  // namespace

void SlingshotController::Describe(Schema<SlingshotController>& schema) {
    schema.Extends<Component>()
        .Required("ProjectilePrefab", &SlingshotController::_projectilePrefab)
        .Required("PreviewBallPrefab", &SlingshotController::_previewBallPrefab)
        .Required("View", &SlingshotController::_view)
        .Field("Model", &SlingshotController::_model);
}

void SlingshotController::OnCreate() {
    // Made under the launch point's bone, so that it follows the sling as it is drawn back.
    _previewBall = Instantiate(_previewBallPrefab,
                               {.parent = _view->LaunchPointBone(), .position = Vec3(_view->LaunchPoint(), 0)});
    _previewBall->SetActive(false);
}

void SlingshotController::OnUpdate() {
    // Called on every update, in play or not; the two flags decide whether a new pull may begin.
    _pull.Track(/*mayBegin=*/_gameStart && !_gameEnded);
    if (_pull.JustBegan()) BeginPull();
    if (!_pull.IsPulling()) return;
    const Vec2 swipe = _model.CalculateSwipeVector(_pull.Start(), _pull.Finger());
    // Also runs on the frame of release, so that Shoot reads a launch point that fits the final
    // swipe.
    Aim(swipe);
    if (_pull.JustReleased()) Shoot(swipe);
}

void SlingshotController::BeginPull() {
    _previewBall->SetActive(true);
    _view->CreateTargetFx();
}

void SlingshotController::Aim(Vec2 swipe) {
    _view->UpdateLaunchtPos(swipe);
    _view->PlayHold();
    // Read after UpdateLaunchtPos, because the destination is worked out from the moved launch
    // point.
    const Vec2 destination = _model.CalculateDestination(_view->LaunchPoint(), swipe);
    _view->UpdateFeedbackPosition(destination);
    _view->UpdateTrajectory(destination);
}

void SlingshotController::Shoot(Vec2 swipe) {
    _previewBall->SetActive(false);
    _view->PlayShoot();
    // Read once, before ResetView, so that the ball's position and its path share the same start.
    const Vec2 start = _view->LaunchPoint();
    Instantiate(_projectilePrefab, {.position = Vec3(start, 0)})
        ->Initialize(start, _model.CalculateDestination(start, swipe), _model.FlightDuration, kBallDamage);
    _view->ResetView();
}

}  // namespace mimsy
