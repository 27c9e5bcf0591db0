#pragma once

#include "engine/core/Math.h"
#include "minigames/framework/GameModel.h"

namespace mimsy {

/// A maze cannot be lost: every game that ends is perfect. The model also holds where the finger puts the spring's
/// anchor, which needs no state of its own.
class SimpleMazeModel : public GameModel {
public:
    static void Describe(engine::Schema<SimpleMazeModel>& schema);

    /// The anchor goes towards the finger from the ball, at least `least` and at most `most` away from it; a finger
    /// right on the ball leaves it there.
    static engine::Vec2 AnchorFor(engine::Vec2 ball, engine::Vec2 finger, float least, float most);

    bool CheckWinCondition() const override { return true; }

protected:
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }
};

}  // namespace mimsy
