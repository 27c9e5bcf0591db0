#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// Rounds of finding Hopsy behind one of several hiding places, each round with one place more than the one before.
/// The game cannot be lost: it ends after its right picks, always PERFECT.
class HideAndSeekModel : public GameModel {
public:
    static void Describe(engine::Schema<HideAndSeekModel>& schema);

    /// How many places a round has after so many right picks.
    int GetDifficultyLevel(int iteration) const { return iteration + _minHiddingPlaces; }
    int MinHiddingPlaces() const { return _minHiddingPlaces; }

    bool CheckWinCondition() const override { return true; }

protected:
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }

private:
    int _minHiddingPlaces = 3;
};

}  // namespace mimsy
