#pragma once

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// Counting sheep to a lullaby cannot be won early: the game ends when the song does, or at the third crash, which
/// loses it.
class CountSheepsModel : public GameModel {
public:
    static void Describe(engine::Schema<CountSheepsModel>& schema);

    /// The game ends only when the song does or at the third crash, so whenever it ends it is over.
    bool CheckWinCondition() const override { return true; }
    /// The crash that loses the game.
    void SheepCrash() { _gamelost = true; }
    bool GameLost() const { return _gamelost; }

protected:
    void OnGameStart() override { _gamelost = false; }
    GameResult EvaluateGameResult() const override { return _gamelost ? GameResult::BAD : GameResult::PERFECT; }

private:
    bool _gamelost = false;
};

}  // namespace mimsy
