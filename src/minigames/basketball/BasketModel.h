#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// Five baskets end the game. Misses are counted but never end it, and every game that ends is perfect.
class BasketModel : public GameModel {
public:
    static void Describe(engine::Schema<BasketModel>& schema);

    int Attempts() const { return _iterations; }
    int BallsScored() const { return _iteration; }
    void SetBallsScored(int scored) { _iteration = scored; }
    int Misses() const { return _misses; }
    void AddMiss() { ++_misses; }

    /// A basket says whether it was the last one needed; a miss is counted and never is.
    bool AddBasket(bool isBasket);

    bool CheckWinCondition() const override { return _iteration >= _iterations; }

protected:
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }

private:
    int _iterations = 5;
    int _iteration = 0;
    int _misses = 0;
};

}  // namespace mimsy
