#pragma once

#include "engine/core/Enum.h"
#include "minigames/framework/GameModel.h"

namespace mimsy {

/// The steps of Mimsy and her rivals towards the finish, and whether the watcher is counting or watching.
class StopGoModel : public GameModel {
public:
    enum class GameState { Counting = 0, Watching = 1, Paused = 2 };

    static void Describe(engine::Schema<StopGoModel>& schema);

    /// Someone has arrived.
    bool CheckWinCondition() const override;

    /// Mimsy moves back by `steps`, never below the start, and is counted as caught.
    void PenaltyPlayer(int steps);
    /// Mimsy moves on, never beyond the finish.
    void MovePlayer(int steps);
    /// Rivals are 1-based, as in the list of participants.
    void MoveRival(int index);
    /// Caught only now and then; returns whether it was.
    bool PenaltyRival(int index);

    float GetRandomTimerDuration() const;
    void TurnArround() { _currentState = GameState::Watching; }
    void StartCounting() { _currentState = GameState::Counting; }

    GameState CurrentState() const { return _currentState; }
    int PlayerSteps() const { return _participantsSteps.at(0); }
    int RivalSteps(int index) const { return _participantsSteps.at(index); }
    int WinSteps() const { return _winSteps; }
    int PenaltySteps() const { return _penaltySteps; }
    int MoveSteps() const { return _moveSteps; }
    int RivalsCount() const { return _numRivals; }
    int PenaltyCount() const { return _penaltyCount; }
    float PlayerProgress() const { return ProgressOf(0); }
    float RivalProgress(int index) const { return ProgressOf(index); }
    std::vector<float> ParticipantsProgress() const;

protected:
    void OnGameInitialize() override;
    void OnGameStart() override { _currentState = GameState::Counting; }
    void OnGameEnd() override;
    GameResult EvaluateGameResult() const override;

private:
    float ProgressOf(int index) const { return static_cast<float>(_participantsSteps.at(index)) / _winSteps; }

    int _winSteps = 100;
    int _numRivals = 3;
    int _moveSteps = 1;
    int _moveStepsRival = 1;
    int _penaltySteps = 100;
    float _penaltyChance = 0.3f;
    float _minWaitTime = 5;
    float _maxWaitTime = 10;

    /// Mimsy first, then the rivals.
    std::vector<int> _participantsSteps;
    int _penaltyCount = 0;
    GameState _currentState = GameState::Paused;
};
ENGINE_ENUM(StopGoModel::GameState, Counting, Watching, Paused);

}  // namespace mimsy
