/*
 * Turns the player's trigger contacts into race events: bounds are counted, obstacles start a
 * crash, power-ups start or lengthen a turbo, and the final zone ends the race. The crash and the
 * turbo each run in a routine slot of their own, and a crash cancels the turbo. The flags these
 * routines set decide which pose may be shown and whether she counts as held back. Once the finish
 * has begun, new contacts are ignored. Init must have supplied the control, model and view before
 * contacts count.
 */
#include "minigames/rocket_race/RocketRacePlayer.h"

#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/rocket_race/NewRocketRaceControl.h"
#include "minigames/rocket_race/RocketRaceObstacle.h"

namespace mimsy {

using namespace engine;
using Expression = VoiceExpressionManager::ExpressionType;

ENGINE_REGISTER(RocketRacePlayer);

namespace {

constexpr auto kFluffin = VoiceExpressionManager::CharacterID::FLUFFINN;
constexpr std::string_view kIdleFly = "RocketRace/idle_fly";
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.5f;
constexpr float kPowerUpRampSeconds = 0.2f;
constexpr float kStopSeconds = 1.5f;
constexpr float kFlyToEndSeconds = 1.8f;
/// From the line to the result screen: the flight to the end point, and the win or the loss seen there.
constexpr float kResultSeconds = 2.5f;

void Voice(Expression expression) { VoiceExpressionManager::Say(expression, kFluffin); }

}  // namespace

void RocketRacePlayer::Describe(Schema<RocketRacePlayer>& schema) {
    schema.Required("_topCollision", &RocketRacePlayer::_topCollision)
        .Required("_bottomCollision", &RocketRacePlayer::_bottomCollision)
        .Required("_endPoint", &RocketRacePlayer::_endPoint)
        .Shown("_isOnPowerUpEffect", &RocketRacePlayer::_isOnPowerUpEffect)
        .Shown("_remainingPowerUpTime", &RocketRacePlayer::_remainingPowerUpTime)
        .Shown("_accumulatedPowerUpDistance", &RocketRacePlayer::_accumulatedPowerUpDistance);
}

void RocketRacePlayer::Init(NewRocketRaceControl& control, RocketRaceModel& model, RocketRaceView& view) {
    _control = &control;
    _model = &model;
    _view = &view;
}

bool RocketRacePlayer::IsBound(const Collider& other) const {
    return &other == _topCollision.Get() || &other == _bottomCollision.Get();
}

void RocketRacePlayer::OnTriggerBegin(Collider& other) {
    // A contact before Init has no control to report to, and one after the finish must not start a
    // crash or a turbo.
    if (!_control || _isFinishing) return;
    const std::string& tag = other.GetObject().Tag();
    if (IsBound(other)) {
        ++_boundsTouched;
        _control->StartTutorialTimer();
    } else if (tag == kObstacleTag) {
        Crash(other);
    } else if (tag == kPowerUpTag) {
        CollectPowerUp(other);
    }
    if (tag == kFinalZoneTag) OnFinalReached();
}

void RocketRacePlayer::OnTriggerEnd(Collider& other) {
    if (!_control) return;
    if (IsBound(other)) {
        // A bound first touched during the finish is not counted but still reports its end, so the
        // count is kept from falling below zero. Leaving one of two touched bounds gives 1, which
        // still holds her back.
        _boundsTouched = std::max(0, _boundsTouched - 1);
        _control->StopTutorialTimer();
    }
    // Free flight again, unless a pose of its own is showing: a crash, a turbo or the finish ends by itself. The
    // collider of what was just met goes off at once, so its end comes in the same step as its beginning.
    if (!_isCrashing && !_isOnPowerUpEffect && !_isFinishing) _view->SetPlayerAnimation(std::string(kIdleFly), true);
}

void RocketRacePlayer::Crash(Collider& obstacle) {
    if (const Ref<RocketRaceObstacle> hit = obstacle.GetObject().GetComponent<RocketRaceObstacle>()) hit->Collision();
    FXManager::Get()->ExtendedGameBadStepFX(false, false, true);
    if (const Ref<Camera> camera = Camera::Main()) {
        // The earlier shake is completed first, so that a second crash does not begin its shake
        // from a displaced camera.
        _shake.Complete();
        _shake = tween::ShakePosition(*this, camera->GetObject(), kShakeStrength, kShakeSeconds);
    }
    // Comes before the crash pose: a turbo left running could end in mid-crash and put the idle
    // pose over it.
    StopPowerUp();
    // A second crash starts the wait afresh. With a duration of 1 second and a new hit after 0.6,
    // she is held back until 1.6.
    _crashRoutine.Restart(*this, OnObstacleCollision());
    Voice(Expression::IMPACT);
}

Routine RocketRacePlayer::OnObstacleCollision() {
    _isCrashing = true;
    _view->SetPlayerAnimation("RocketRace/crash", true);
    co_await Seconds(_model->ObstacleCollisionDuration());
    _isCrashing = false;
    if (!_isFinishing) _view->SetPlayerAnimation(std::string(kIdleFly), true);
}

void RocketRacePlayer::CollectPowerUp(Collider& powerUp) {
    if (const Ref<RocketRaceObstacle> star = powerUp.GetObject().GetComponent<RocketRaceObstacle>()) star->Collision();
    _accumulatedPowerUpDistance += _model->EnemyAddedDistance();
    if (_isOnPowerUpEffect) {
        // The running routine rereads this time each frame, so adding to it is enough: with 1
        // second left and a duration of 3, the turbo lasts 4 more.
        _remainingPowerUpTime += _model->PowerUpDuration();
    } else {
        // Set before the routine starts, because its loop ends at once when no time remains.
        _remainingPowerUpTime = _model->PowerUpDuration();
        _powerUpRoutine.Restart(*this, OnPowerUpCollision(_model->PowerUpSpeed()));
    }
    _view->EnemyBustEffect(_accumulatedPowerUpDistance, _remainingPowerUpTime);
    Voice(Expression::WIN);
}

void RocketRacePlayer::StopPowerUp() {
    _powerUpRoutine.Stop();
    // A stopped routine never reaches its own closing lines, so its state is cleared here. A flag
    // left true would make the next power-up lengthen a turbo that no longer runs.
    _isOnPowerUpEffect = false;
    _remainingPowerUpTime = 0;
    _accumulatedPowerUpDistance = 0;
    _view->CancelEnemyBustTween();
}

Routine RocketRacePlayer::OnPowerUpCollision(float speedParallax) {
    _isOnPowerUpEffect = true;
    _control->ChangeAllParallaxSpeed(speedParallax, kPowerUpRampSeconds);
    _view->SetPlayerAnimation("RocketRace/turbo", false);
    while (_remainingPowerUpTime > 0) {
        co_await NextFrame();
        _remainingPowerUpTime -= Time::Delta();
    }
    _remainingPowerUpTime = 0;
    _isOnPowerUpEffect = false;
    _accumulatedPowerUpDistance = 0;
    // The turbo can run out when the player no longer has control, and then the pose showing is
    // left alone.
    if (_control->CanPlayerInput()) _view->SetPlayerAnimation(std::string(kIdleFly), true);
}

void RocketRacePlayer::OnFinalReached() {
    if (_isFinishing) return;
    // Raised before the routine starts, so that a second report, from the zone or from the rival,
    // finds the race already ended.
    _isFinishing = true;
    StartRoutine(FinalReached());
}

Routine RocketRacePlayer::FinalReached() {
    _control->ChangeAllParallaxSpeed(0, kStopSeconds);
    _control->OnFinalReached();
    // Clears tweens on her object before the flight to the end point is made; done later, it could
    // stop that flight too.
    tween::KillAll(GetObject());
    // This call also launches the rival's last flight, so it is made once and its answer kept for
    // the effects, the model and the final pose.
    const bool wins = _view->WinOrLoseCondition();
    _model->UserWins(wins);
    const Vec2 here(GetObject().Position());
    if (wins) {
        FXManager::Get()->ExtendedGameGoodStepFX(here, /*particlesScale=*/0, /*playNarration=*/false);
    } else {
        FXManager::Get()->ExtendedGameBadStepFX(false, true, true);
    }
    tween::Move(*this, GetObject(), Vec2(_endPoint->Position()), kFlyToEndSeconds)
        .Ease(Ease::OutQuad)
        .OnComplete([this, wins] {
            if (wins) {
                Voice(Expression::WIN);
                _view->SetPlayerAnimation("RocketRace/win", true);
            } else {
                _view->SetPlayerAnimation("RocketRace/lose", true);
                Voice(Expression::LOSE);
            }
        });
    // The flight takes 1.8 of these 2.5 seconds, which leaves 0.7 for the win or lose pose before
    // the model learns that the race is over.
    co_await Seconds(kResultSeconds);
    _model->SetFinalReached(true);
}

}  // namespace mimsy
