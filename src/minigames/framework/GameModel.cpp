/*
 * Keeps a game's running flag, clock and grade. InitializeGame, StartGame and EndGame each update
 * this state first and then call the subclass's hook, so a hook sees the new values.
 */
#include "minigames/framework/GameModel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "minigames/framework/GameManager.h"

namespace mimsy {

using namespace engine;

void GameModel::Describe(Schema<GameModel>& schema) {
    schema.Field("LOW_TIER_REWARD", &GameModel::_lowTierReward)
        .Field("GOOD_TIER_REWARD", &GameModel::_goodTierReward)
        .Field("PERFECT_TIER_REWARD", &GameModel::_perfectTierReward)
        .Shown("IsGameRunning", &GameModel::_isGameRunning)
        .Shown("Result", &GameModel::_result)
        .Shown("TimeElapsed", &GameModel::_timeElapsed);
}

void GameModel::InitializeGame() {
    _gameGeneralData = GameManager::gameData;
    _isGameRunning = false;
    // Stands until EndGame grades the game, so RewardedCoins gives the top reward before that.
    _result = GameResult::PERFECT;
    _timeElapsed = 0;
    OnGameInitialize();
}

void GameModel::StartGame() {
    _isGameRunning = true;
    OnGameStart();
}

void GameModel::EndGame() {
    _isGameRunning = false;
    // Graded before OnGameEnd, which can therefore rely on Result.
    _result = EvaluateGameResult();
    OnGameEnd();
    Log::Info("Game ended.");
}

void GameModel::UpdateGameTime() {
    if (_isGameRunning) _timeElapsed += Time::Delta();
}

int GameModel::RewardedCoins() const {
    // With the default fields, BAD gives 50, GOOD 150 and PERFECT 300.
    if (_result == GameResult::BAD) return _lowTierReward;
    return _result == GameResult::GOOD ? _goodTierReward : _perfectTierReward;
}

}  // namespace mimsy
