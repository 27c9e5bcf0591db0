#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// The bike race's one rule: the child wins when the own rider reaches the finish first. The race always ends there.
class BikeRaceModel : public GameModel {
public:
    static void Describe(engine::Schema<BikeRaceModel>& schema);

    /// Tiles of scenery in each layer before the finish.
    int GameLength() const { return _gameLength; }
    void UserWins(bool value) { _userWins = value; }
    bool DoesUserWin() const { return _userWins; }

    bool CheckWinCondition() const override { return true; }

protected:
    GameResult EvaluateGameResult() const override { return _userWins ? GameResult::PERFECT : GameResult::BAD; }

private:
    int _gameLength = 7;
    bool _userWins = false;
};

}  // namespace mimsy
