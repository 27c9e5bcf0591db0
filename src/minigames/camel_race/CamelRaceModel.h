/*
 * Holds the state of a race and the rules that change it: points only come in through OnScoreBall
 * and RivalScore, and the ball count stays between 0 and _maxBalls. Progress is worked out from
 * the points on demand, so the win check and the track positions agree.
 */
#pragma once

#include "minigames/camel_race/ScoreHole_Control.h"
#include "minigames/framework/GameModel.h"

namespace mimsy {

/// The points of both racers, and the balls in the child's hand.
class CamelRaceModel : public GameModel {
public:
    struct PlayerData {
        static void Describe(engine::Schema<PlayerData>& schema) { schema.Field("points", &PlayerData::points); }

        int points = 0;
    };
    struct Scored {
        // The points of this ball alone; total already includes them.
        int score;
        int total;
    };

    static void Describe(engine::Schema<CamelRaceModel>& schema);

    /// Either racer has reached the goal.
    bool CheckWinCondition() const override { return PlayerProgress() >= 1 || RivalProgress() >= 1; }

    Scored OnScoreBall(ScoreHole_Control::Type type);
    int GetScoreByType(ScoreHole_Control::Type type) const;
    void ThrowBall() { _ballsAvailable = std::max(0, _ballsAvailable - 1); }
    // Stops at the maximum: 9 becomes 10, and 10 stays 10.
    void ReloadBall() { _ballsAvailable = std::min(_ballsAvailable + 1, _maxBalls); }
    void RivalScore() { _rival.points += _incrementRivalPoints; }

    int BallsAvailable() const { return _ballsAvailable; }
    int MaxBalls() const { return _maxBalls; }
    int PlayerScore() const { return _player.points; }
    /// 1 at the goal, and more beyond it.
    float PlayerProgress() const { return ProgressOf(_player); }
    float RivalProgress() const { return ProgressOf(_rival); }
    /// Periods, in seconds.
    float ReloadRate() const { return _reloadBallRate; }
    float RivalScoreRate() const { return _rivalScoreRate; }

protected:
    void OnGameInitialize() override;
    void OnGameEnd() override;
    GameResult EvaluateGameResult() const override;

private:
    // The cast keeps the fraction: 700 of 1000 points is 0.7, where whole-number division would
    // give 0.
    float ProgressOf(PlayerData racer) const { return static_cast<float>(racer.points) / _goalPoints; }

    int _maxBalls = 10;
    int _goalPoints = 1000;
    // With the defaults the rival needs ten ticks of 100 points to reach 1000.
    int _incrementRivalPoints = 100;
    float _reloadBallRate = 2;
    float _rivalScoreRate = 3;
    // Indexed by ScoreHole_Control::IndexOf, so the order must follow the enum: BLUE 100, GREEN
    // 200, RED 500, NONE 0.
    std::vector<int> _scoreValues{100, 200, 500, 0};

    PlayerData _player;
    PlayerData _rival;
    int _ballsAvailable = 0;
};

}  // namespace mimsy
