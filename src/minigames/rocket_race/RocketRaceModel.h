#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// The race's numbers and its state: how far Fluffin has flown, whether she has reached the finish and whether she
/// beat the rival there. The race is won when she crosses the line ahead of the rival, and lost otherwise.
class RocketRaceModel : public GameModel {
public:
    static void Describe(engine::Schema<RocketRaceModel>& schema);

    bool GameStarted() const { return _gameStarted; }
    void SetGameStarted(bool started) { _gameStarted = started; }
    float CurrentDistance() const { return _currentDistance; }
    void SetCurrentDistance(float distance) { _currentDistance = distance; }
    bool FinalReached() const { return _finalReached; }
    void SetFinalReached(bool reached) { _finalReached = reached; }
    void UserWins(bool value) { _userWins = value; }
    bool DoesUserWin() const { return _userWins; }

    /// The upward push of a held finger.
    float PlayerVerticalVelocity() const { return PLAYER_VERTICAL_VELOCITY; }
    float DistanceToReachFinal() const { return DISTANCE_TO_REACH_FINAL; }
    /// Scenery speed during a power-up, and the distance that it adds each second.
    float PowerUpSpeed() const { return POWER_UP_ADDEDSPEED; }
    float PowerUpDuration() const { return POWER_UP_DURATION; }
    float ObstacleCollisionDuration() const { return OBSTACLE_COLLISION_DURATION; }
    /// How fast the rival gains while Fluffin is held back, and how far each power-up sends it back.
    float EnemyAddedDistance() const { return ENEMY_ADDED_DISTANCE; }
    float EnemyReducedDistance() const { return ENEMY_REDUCED_DISTANCE; }

    bool CheckWinCondition() const override { return _finalReached; }

protected:
    GameResult EvaluateGameResult() const override { return _userWins ? GameResult::PERFECT : GameResult::BAD; }

private:
    float PLAYER_VERTICAL_VELOCITY = 10;
    float DISTANCE_TO_REACH_FINAL = 100;
    float POWER_UP_ADDEDSPEED = 6;
    float POWER_UP_DURATION = 2;
    float OBSTACLE_COLLISION_DURATION = 0.3f;
    float ENEMY_ADDED_DISTANCE = 3;
    float ENEMY_REDUCED_DISTANCE = 1;

    bool _gameStarted = false;
    float _currentDistance = 0;
    bool _finalReached = false;
    bool _userWins = false;
};

}  // namespace mimsy
