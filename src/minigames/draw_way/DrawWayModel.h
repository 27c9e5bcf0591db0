#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// A marble that misses is simply thrown again: every game that ends is won outright.
class DrawWayModel : public GameModel {
public:
    static void Describe(engine::Schema<DrawWayModel>& schema) { schema.Extends<GameModel>(); }

    bool CheckWinCondition() const override { return true; }

protected:
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }
};

}  // namespace mimsy
