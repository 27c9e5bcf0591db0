#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// The road is the child's to draw, and a truck that falls is simply put back: every game that ends is won outright.
class DrawPathModel : public GameModel {
public:
    static void Describe(engine::Schema<DrawPathModel>& schema) { schema.Extends<GameModel>(); }

    bool CheckWinCondition() const override { return true; }

protected:
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }
};

}  // namespace mimsy
