#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// A shoot-out of so many kicks. Every shoot-out runs to its last kick, and it is perfect when more than a share of
/// the kicks were goals.
class SoccerModel : public GameModel {
public:
    static void Describe(engine::Schema<SoccerModel>& schema);

    /// The number of kicks.
    int GoalsToComplete() const { return _goalsToComplete; }
    int ScoredGoals() const { return _scoredGoals; }
    void ScoreGoal() { ++_scoredGoals; }

    /// The shoot-out ends after its last kick, whatever the score.
    bool CheckWinCondition() const override { return true; }

protected:
    GameResult EvaluateGameResult() const override;

private:
    int _goalsToComplete = 8;
    float _percentToWin = 0.49f;
    int _scoredGoals = 0;
};

}  // namespace mimsy
