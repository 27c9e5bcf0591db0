#pragma once

#include <string>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class Particles;
class Puppet;
}  // namespace engine

namespace mimsy {

/// Pupcake in goal: walks to and fro along the goal line while a kick is awaited, dives at a ball that it stops and
/// cheers, or is sorry for a goal. Its own trigger, wider than the hands, tells whether the ball passed within reach.
class GoalkeeperController : public engine::Component, public engine::TriggerListener {
public:
    /// How far either way of the middle of the goal the keeper walks.
    static constexpr float kWalkReach = 1.75f;

    static void Describe(engine::Schema<GoalkeeperController>& schema);

    /// Walking on sets off towards the far side of where it stands; stopping stands it still, ready.
    void SetMovement(bool enabled);
    void MoveRight();
    void MoveLeft();
    void OnGoalKeeperStopsBall();
    void OnGoalKeeperFails();
    /// Whether the ball is within the keeper's trigger now.
    bool IsTouchingBall() const { return _isTouchingBall; }
    bool CanMove() const { return _canMove; }

protected:
    void OnValidate() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

private:
    /// Walks to `x` on the goal line, looping `animation`, and then turns back.
    void Walk(const std::string& animation, float x, float seconds, void (GoalkeeperController::*next)());

    engine::Ref<engine::Collider> _ballCollider;
    engine::Ref<engine::Particles> _stopBallParticles;
    engine::Ref<engine::Puppet> _skeleton;
    std::string _idleAnimation = "Common/idle";
    std::string _moveRight = "Lateral/walk_R";
    std::string _moveLeft = "Lateral/walk_L";
    std::string _stopBallLeft = "Common/jump";
    std::string _stopBallRight = "Common/jump";
    std::string _celebrate = "Common/win";
    std::string _loseAnimation = "Common/lose";
    float _sideMoveTime = 1.5f;

    bool _isTouchingBall = false;
    bool _canMove = false;
    bool _firstMovement = true;
    engine::Tween _movementAnimation;
    engine::Tween _cheering;
};

}  // namespace mimsy
