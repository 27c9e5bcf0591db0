#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// A game of turning tiles cannot be lost: it ends when the last picture is whole, and always as a perfect game.
class PuzzleRotationModel : public GameModel {
public:
    static void Describe(engine::Schema<PuzzleRotationModel>& schema);

    bool CheckWinCondition() const override { return true; }

protected:
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }
};

}  // namespace mimsy
