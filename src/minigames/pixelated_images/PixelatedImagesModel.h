#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// The guessing game keeps its state in its controller. It cannot be lost: it ends after its right answers, always
/// PERFECT.
class PixelatedImagesModel : public GameModel {
public:
    static void Describe(engine::Schema<PixelatedImagesModel>& schema);

    bool CheckWinCondition() const override { return true; }

protected:
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }
};

}  // namespace mimsy
