/*
 * Walks a goalkeeper from side to side and plays its reactions to a stop or a goal. SetMovement
 * starts the walk, and MoveRight and MoveLeft then keep it going by naming each other as the next
 * step for Walk. The trigger callbacks track whether the ball is touching the keeper. Walk and
 * reactions share animation track 0, so the walk should be ended with SetMovement(false) before a
 * reaction is started.
 */
#include "minigames/soccer/GoalkeeperController.h"

#include "app/audio/VoiceExpressionManager.h"
#include "engine/effects/Particles.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(GoalkeeperController);

namespace {

/// The stop or the goal is seen before the keeper cheers or is sorry.
constexpr float kReactionDelay = 1;

void Say(Voice::ExpressionType line) { Voice::Say(line, Voice::CharacterID::PUPCAKE); }

}  // namespace

void GoalkeeperController::Describe(Schema<GoalkeeperController>& schema) {
    schema.Extends<Component>()
        .Required("ballCollider", &GoalkeeperController::_ballCollider)
        .Field("stopBallParticles", &GoalkeeperController::_stopBallParticles)
        .Required("_skeleton", &GoalkeeperController::_skeleton)
        .Field("_idleAnimation", &GoalkeeperController::_idleAnimation)
        .Field("_moveRight", &GoalkeeperController::_moveRight)
        .Field("_moveLeft", &GoalkeeperController::_moveLeft)
        .Field("_stopBallLeft", &GoalkeeperController::_stopBallLeft)
        .Field("_stopBallRight", &GoalkeeperController::_stopBallRight)
        .Field("_celebrate", &GoalkeeperController::_celebrate)
        .Field("_loseAnimation", &GoalkeeperController::_loseAnimation)
        .Field("_sideMoveTime", &GoalkeeperController::_sideMoveTime)
        .Shown("_isTouchingBall", &GoalkeeperController::_isTouchingBall)
        .Shown("CanMove", &GoalkeeperController::_canMove);
}

void GoalkeeperController::OnValidate() {
    // The list holds pointers, so no name is copied. A new animation field has to be added here to
    // be checked with the rest.
    for (const std::string* name :
         {&_idleAnimation, &_moveRight, &_moveLeft, &_stopBallLeft, &_stopBallRight, &_celebrate, &_loseAnimation}) {
        _skeleton->Rig()->CheckAnimation(*name);
    }
}

void GoalkeeperController::OnTriggerBegin(Collider& other) {
    // Compared by identity, so other colliders that enter the trigger leave the flag alone.
    if (_ballCollider == &other) _isTouchingBall = true;
}

void GoalkeeperController::OnTriggerEnd(Collider& other) {
    if (_ballCollider == &other) _isTouchingBall = false;
}

void GoalkeeperController::SetMovement(bool enabled) {
    _canMove = enabled;
    if (enabled) {
        // A keeper at the middle or left of it sets off to the right, so the first step heads for
        // the farther side or, from the middle, the right.
        if (GetObject().LocalPosition().x <= 0) {
            MoveRight();
        } else {
            MoveLeft();
        }
        return;
    }
    _skeleton->Play(0, _idleAnimation, /*loop=*/true);
    _movementAnimation.Kill();
}

void GoalkeeperController::MoveRight() {
    // The keeper starts from the middle of the goal, halfway to the side: the first walk takes half the time.
    const float seconds = std::exchange(_firstMovement, false) ? _sideMoveTime / 2 : _sideMoveTime;
    Walk(_moveRight, kWalkReach, seconds, &GoalkeeperController::MoveLeft);
}

void GoalkeeperController::MoveLeft() { Walk(_moveLeft, -kWalkReach, _sideMoveTime, &GoalkeeperController::MoveRight); }

void GoalkeeperController::Walk(const std::string& animation, float x, float seconds,
                                void (GoalkeeperController::*next)()) {
    // The earlier walk is ended first, so that two tweens do not move the keeper at once.
    _movementAnimation.Kill();
    _skeleton->Play(0, animation, /*loop=*/true);
    _movementAnimation =
        tween::MoveLocalX(*this, GetObject(), x, seconds).Ease(Ease::InOutSine).OnComplete([this, next] {
            // Checked when the walk ends, since movement may have been switched off in the
            // meantime.
            if (_canMove) (this->*next)();
        });
}

void GoalkeeperController::OnGoalKeeperStopsBall() {
    if (_stopBallParticles) _stopBallParticles->Play();
    Say(Voice::ExpressionType::EFFORT);
    // Both positions are taken in world space, because the ball and the keeper may have different
    // parents.
    const bool ballOnTheRight = _ballCollider->GetObject().Position().x > GetObject().Position().x;
    _skeleton->Play(0, ballOnTheRight ? _stopBallRight : _stopBallLeft);
    _skeleton->Queue(0, _celebrate, /*loop=*/false, kReactionDelay);
    _skeleton->Queue(0, _idleAnimation);
    // A reaction still waiting to be spoken is dropped, so that it does not sound along with the
    // new one.
    _cheering.Kill();
    _cheering = tween::After(*this, kReactionDelay, [] { Say(Voice::ExpressionType::WIN); });
}

// Unlike a stop, a goal only queues animations, so the current one is not cut short by a save
// pose.
void GoalkeeperController::OnGoalKeeperFails() {
    _skeleton->Queue(0, _loseAnimation, /*loop=*/false, kReactionDelay);
    _skeleton->Queue(0, _idleAnimation);
    _cheering.Kill();
    _cheering = tween::After(*this, kReactionDelay, [] { Say(Voice::ExpressionType::LOSE); });
}

}  // namespace mimsy
