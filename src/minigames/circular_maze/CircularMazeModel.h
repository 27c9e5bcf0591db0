#pragma once

#include "engine/core/Math.h"
#include "minigames/framework/GameModel.h"

namespace mimsy {

/// A maze cannot be lost: every game that ends is perfect. The model also holds the arithmetic of turning a maze with
/// a finger, which needs no state of its own.
class CircularMazeModel : public GameModel {
public:
    /// The fastest that a finger may turn the maze, in degrees a second.
    static constexpr float kMaxTurnSpeed = 600;

    static void Describe(engine::Schema<CircularMazeModel>& schema);

    /// Of a point about a centre, in degrees clockwise from straight up: -180 and 180 are both straight down.
    static float AngleAround(engine::Vec2 centre, engine::Vec2 point);
    /// The maze's angular velocity (degrees a second, anticlockwise) that follows the finger from the angle it had at
    /// the last step to the one it has now, over one step of `seconds`. A turn that crosses straight down is a short
    /// turn and not a whole one, and no finger turns it faster than kMaxTurnSpeed.
    static float TurnSpeed(float oldAngle, float currentAngle, float seconds);

    bool CheckWinCondition() const override { return true; }

protected:
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }
};

}  // namespace mimsy
