/*
 * Holds the count of goals and grades it against the number of kicks.
 */
#include "minigames/soccer/SoccerModel.h"

namespace mimsy {

using namespace engine;

void SoccerModel::Describe(Schema<SoccerModel>& schema) {
    schema.Extends<GameModel>()
        .Field("_goalsToComplete", &SoccerModel::_goalsToComplete)
        .Field("_percentToWin", &SoccerModel::_percentToWin)
        .Shown("_scoredGoals", &SoccerModel::_scoredGoals);
}

GameResult SoccerModel::EvaluateGameResult() const {
    // By default 4 of 8 is 0.5, above 0.49 and so perfect; 3 of 8 is 0.375 and bad.
    const float share = static_cast<float>(_scoredGoals) / static_cast<float>(_goalsToComplete);
    return share > _percentToWin ? GameResult::PERFECT : GameResult::BAD;
}

}  // namespace mimsy
