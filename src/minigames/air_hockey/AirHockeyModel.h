#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// A match against the computer: whoever first scores `_pointsToWin` goals ends it, and it is perfect when the child
/// has more goals.
class AirHockeyModel : public GameModel {
public:
    static void Describe(engine::Schema<AirHockeyModel>& schema);

    int PointsToWin() const { return _pointsToWin; }
    int UserScore() const { return _userScore; }
    int ComputerScore() const { return _computerScore; }
    void SetUserScore(int score) { _userScore = score; }
    void SetComputerScore(int score) { _computerScore = score; }

    /// The controller ends the match only once a side has enough goals.
    bool CheckWinCondition() const override { return true; }

protected:
    GameResult EvaluateGameResult() const override;

private:
    int _pointsToWin = 3;
    int _userScore = 0;
    int _computerScore = 0;
};

}  // namespace mimsy
