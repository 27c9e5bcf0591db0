/*
 * Describes the match's settings and scores to the schema, and turns the final scores into a
 * result.
 */
#include "minigames/air_hockey/AirHockeyModel.h"

namespace mimsy {

using namespace engine;

void AirHockeyModel::Describe(Schema<AirHockeyModel>& schema) {
    schema.Extends<GameModel>()
        .Field("_pointsToWin", &AirHockeyModel::_pointsToWin)
        .Shown("UserScore", &AirHockeyModel::_userScore)
        .Shown("ComputerScore", &AirHockeyModel::_computerScore);
}

GameResult AirHockeyModel::EvaluateGameResult() const {
    // A tie is BAD as well: 3 to 1 is PERFECT, 1 to 3 and 2 to 2 are not.
    return _userScore > _computerScore ? GameResult::PERFECT : GameResult::BAD;
}

}  // namespace mimsy
