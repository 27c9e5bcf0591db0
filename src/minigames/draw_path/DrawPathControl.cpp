/*
 * Runs the game in rounds, driven by events. `PathDrawer` reports a finished road, which lets the
 * truck go; the truck then reports either a platform reached or trouble. A platform stops the
 * truck, wipes the road, moves the checkpoint on and sends the camera one round to the right, and
 * drawing opens again on arrival. Trouble starts a timed routine that sets the truck back on the
 * checkpoint. After the last round the same glide leads to a road that draws itself and to a timed
 * ending.
 */
#include "minigames/draw_path/DrawPathControl.h"

#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "minigames/draw_path/CharacterMovement.h"
#include "minigames/draw_path/GarbageEndBuilding.h"
#include "minigames/draw_path/PathDrawer.h"
#include "minigames/draw_path/PlatformMaker.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DrawPathControl);

namespace {
constexpr float kHintSeconds = 2;
constexpr float kCameraSeconds = 1.25f;
constexpr float kSecondsBeforeBadStep = 0.5f;
constexpr float kSecondsBeforePutBack = 1;
/// The depot stands half a round beyond the last platform.
constexpr float kBuildingRounds = 1.5f;
/// From the truck's middle down to its wheels, where the last road begins.
constexpr float kTruckHalfHeight = 0.35f;
constexpr float kSecondsBeforeCheer = 1;
constexpr float kSecondsOfDriveIn = 1.6f;
constexpr float kSecondsBeforeEnd = 0.4f;
}  // namespace

void DrawPathControl::Describe(Schema<DrawPathControl>& schema) {
    schema.Extends<GameControl>()
        .Required("_characterMovement", &DrawPathControl::_characterMovement)
        .Required("_platformMaker", &DrawPathControl::_platformMaker)
        .Required("_pathDrawer", &DrawPathControl::_pathDrawer)
        .Required("_playerTransform", &DrawPathControl::_playerTransform)
        .Required("_progressBar", &DrawPathControl::_progressBar)
        .Required("_tutorialHandPositions", &DrawPathControl::_tutorialHandPositions)
        .Field("_numRounds", &DrawPathControl::_numRounds)
        .Required("_skeletonAnimation", &DrawPathControl::_skeletonAnimation)
        .Required("_endBuilding", &DrawPathControl::_endBuilding)
        .Field("_idleAnimation", &DrawPathControl::_idleAnimation)
        .Field("_fallAnimation", &DrawPathControl::_fallAnimation)
        .Field("_winAnimation", &DrawPathControl::_winAnimation);
}

void DrawPathControl::OnGameStart() {
    _roundsCompleted = 0;
    _cameraTransform = &Camera::Main()->GetObject();
    // The starting spot serves as the first checkpoint, so a truck that falls before its first
    // platform still has a place to go back to.
    _lastCheckPoint = _characterMovement->Body().Position();
    _pathDrawer->SetCanDraw(true);
    _pathDrawer->OnDrawFinish.Subscribe(*this, &DrawPathControl::OnPlayerFinishedDrawing);
    _characterMovement->OnCharacterReachGoal.Subscribe(*this, &DrawPathControl::OnReachedRoundGoal);
    _characterMovement->OnCharacterStuck.Subscribe(*this, &DrawPathControl::OnCharacterStuck);
    _characterMovement->OnPickReward.Subscribe(*this, &DrawPathControl::OnPickReward);
    _bar = StepBar::Emptied(_progressBar);
    DisplayTutorial();
}

void DrawPathControl::DisplayTutorial() {
    if (_tutorialHandPositions.size() != 2) throw ContentError("The hint needs a start and an end.");
    Hand().Stroke(Vec2(_tutorialHandPositions[0]->Position()), Vec2(_tutorialHandPositions[1]->Position()),
                  kHintSeconds);
}

void DrawPathControl::OnPlayerFinishedDrawing() {
    Hand().Dismiss();
    _characterMovement->SetCanMove(true);
}

// Closes the round: with both permissions withdrawn and the road gone, neither a stroke nor a
// drive can begin while the camera is under way. With seven rounds, goals one to six each bring a
// new platform and the seventh starts the ending.
void DrawPathControl::OnReachedRoundGoal(Vec2 checkPointPosition) {
    if (_gameFinished) return;
    ++_roundsCompleted;
    _bar.Show(_roundsCompleted, _numRounds);
    _pathDrawer->SetCanDraw(false);
    _characterMovement->SetCanMove(false);
    _pathDrawer->DeleteLastLine();
    _lastCheckPoint = checkPointPosition;
    FXManager::Get()->ExtendedGameGoodStepFX(checkPointPosition, 1, /*playNarration=*/false,
                                             /*playCharacterSFX=*/true);
    if (_roundsCompleted >= _numRounds) {
        OnGoalProgressReached();
    } else {
        OnNextRound();
    }
}

void DrawPathControl::OnNextRound() {
    _platformMaker->CreateNewPlatforms();
    MoveCamera([this] { OnCameraFinishMove(); });
}

void DrawPathControl::OnCameraFinishMove() { _pathDrawer->SetCanDraw(true); }

void DrawPathControl::MoveCamera(std::function<void()> onArrived) {
    // The target is measured from where the camera stands now, so a glide begun before the last
    // one ended would stop short of a full round.
    const float to = _cameraTransform->Position().x + _platformMaker->GetSpaceBetweenRounds();
    tween::MoveX(*this, *_cameraTransform, to, kCameraSeconds)
        .Ease(engine::Ease::InOutSine)
        .OnComplete(std::move(onArrived));
}

void DrawPathControl::OnCharacterStuck() {
    // A second report while the truck is being put back would start a second routine, and one
    // during the ending would take away the last road.
    if (_gameFinished || _animatingStuck) return;
    StartRoutine(PutBack());
}

Routine DrawPathControl::PutBack() {
    _animatingStuck = true;
    _characterMovement->SetCanMove(false);
    _pathDrawer->SetCanDraw(false);
    _pathDrawer->DeleteLastLine();
    PlayDriver(_fallAnimation);

    // The fall shows for half a second before the bad-step effect, and another second passes
    // before the truck is moved: 1.5 seconds in all.
    co_await Seconds(kSecondsBeforeBadStep);
    FXManager::Get()->ExtendedGameBadStepFX(/*playNarration=*/false, /*playCharacterSFX=*/true, /*showOverlay=*/false);
    co_await Seconds(kSecondsBeforePutBack);
    _characterMovement->PlaceAt(_lastCheckPoint);
    _pathDrawer->DeleteLastLine();
    _pathDrawer->SetCanDraw(true);
    PlayDriver(_idleAnimation);
    _animatingStuck = false;
}

void DrawPathControl::OnPickReward() {
    FXManager::Get()->ExtendedGameGoodStepFX(Vec2(_playerTransform->Position()), 1, /*playNarration=*/false,
                                             /*playCharacterSFX=*/false, /*force=*/true);
}

void DrawPathControl::OnGoalProgressReached() {
    _pathDrawer->SetCanDraw(false);
    const Vec3 building = _endBuilding->GetObject().Position();
    // With rounds 7 apart and the camera at x = 42, the depot goes to 42 + 1.5 * 7 = 52.5. The
    // glide then takes the camera to 49, which leaves the depot 3.5 to the right of the middle.
    // The sum has to be done before the glide changes the camera's position.
    const float x = _cameraTransform->Position().x + kBuildingRounds * _platformMaker->GetSpaceBetweenRounds();
    _endBuilding->SpawnAndPlace({x, building.y, building.z});
    Log::Info("Ending Sequence");
    MoveCamera([this] { MoveVehicleToEndPoint(); });
}

void DrawPathControl::MoveVehicleToEndPoint() {
    _gameFinished = true;
    const Vec2 from = _characterMovement->Body().Position() - Vec2(0, kTruckHalfHeight);
    // The road is made solid with its first point, so the truck may set off while the rest is
    // still being drawn. Once finished it reports like any other stroke, and
    // `OnPlayerFinishedDrawing` merely repeats the permission to move.
    StartRoutine(_pathDrawer->SimulateDraw(from, _endBuilding->GetEndPoint()));
    _characterMovement->SetCanMove(true);
    // Where the child is looking: the camera has come along with the truck.
    FXManager::Get()->ExtendedGameGoodStepFX(Vec2(_cameraTransform->Position()), 1, /*playNarration=*/false,
                                             /*playCharacterSFX=*/true);
    StartRoutine(EndRoutine());
}

// Goes by time alone, not by arrival: the truck may drive for 1 + 1.6 = 2.6 seconds, and the game
// ends 0.4 seconds after it is held back.
Routine DrawPathControl::EndRoutine() {
    co_await Seconds(kSecondsBeforeCheer);
    VoiceExpressionManager::Say(VoiceExpressionManager::ExpressionType::WIN,
                                VoiceExpressionManager::CharacterID::WADDLER);
    PlayDriver(_winAnimation);
    co_await Seconds(kSecondsOfDriveIn);
    _characterMovement->SetCanMove(false);
    co_await Seconds(kSecondsBeforeEnd);
    EndMinigame();
}

void DrawPathControl::PlayDriver(const std::string& animation) { _skeletonAnimation->Play(0, animation, true); }

}  // namespace mimsy
