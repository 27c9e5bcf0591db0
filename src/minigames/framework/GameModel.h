#pragma once

#include "engine/schema/Schema.h"
#include "minigames/framework/GameResult.h"

namespace mimsy {

class GameSO;

/// The rules and state of one game, with nothing to see or hear. It is stored inside its controller, where content sets
/// its fields under `model`. A subclass's Describe begins with `schema.Extends<GameModel>()`; it must say how a game is
/// won and graded.
class GameModel {
public:
    static void Describe(engine::Schema<GameModel>& schema);

    virtual ~GameModel() = default;

    // For the controller's base class.
    void InitializeGame();
    void StartGame();
    void EndGame();

    /// The controller calls this once a frame while the game is played.
    void UpdateGameTime();
    /// Whether the game is won, or finished if it cannot be lost.
    virtual bool CheckWinCondition() const = 0;

    engine::Ref<GameSO> GameGeneralData() const { return _gameGeneralData; }
    bool IsGameRunning() const { return _isGameRunning; }
    GameResult Result() const { return _result; }
    /// In seconds.
    float TimeElapsed() const { return _timeElapsed; }

    /// What the grade is worth.
    int RewardedCoins() const;
    int GetCoinReard() const { return RewardedCoins(); }
    void DebugForceResult(GameResult result) { _result = result; }

protected:
    // These three do nothing unless overridden.
    virtual void OnGameInitialize() {}
    virtual void OnGameStart() {}
    virtual void OnGameEnd() {}
    virtual GameResult EvaluateGameResult() const = 0;

private:
    int _lowTierReward = 50;
    int _goodTierReward = 150;
    int _perfectTierReward = 300;

    engine::Ref<GameSO> _gameGeneralData;
    bool _isGameRunning = false;
    GameResult _result = GameResult::PERFECT;
    float _timeElapsed = 0;
};

}  // namespace mimsy
