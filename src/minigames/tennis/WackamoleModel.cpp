/*
 * Answers the framework from the controller found at game start. Before that, or with none in the
 * scene, the game counts as undecided and its result would be PERFECT.
 */
#include "minigames/tennis/WackamoleModel.h"

#include "engine/scene/Scenes.h"
#include "minigames/tennis/WackamoleControl.h"

namespace mimsy {

using namespace engine;

void WackamoleModel::Describe(Schema<WackamoleModel>& schema) { schema.Extends<GameModel>(); }

void WackamoleModel::OnGameStart() { _control = Scenes::FindFirst<WackamoleControl>(); }

bool WackamoleModel::CheckWinCondition() const { return _control && _control->GameFinished(); }

GameResult WackamoleModel::EvaluateGameResult() const {
    return _control && _control->IsLost() ? GameResult::BAD : GameResult::PERFECT;
}

}  // namespace mimsy
