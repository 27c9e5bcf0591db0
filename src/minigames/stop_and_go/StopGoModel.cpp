/*
 * Keeps the race as one list of step counts, with the player at index 0 and the rivals from 1,
 * beside the watcher's state and the count of catches. It does not check the state when steps
 * change; the caller picks a move or a penalty. OnGameInitialize has to size the list first, as
 * the steps are reached through at(), which throws on a bad index.
 */
#include "minigames/stop_and_go/StopGoModel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace mimsy {

using namespace engine;

void StopGoModel::Describe(Schema<StopGoModel>& schema) {
    schema.Extends<GameModel>()
        .Field("WIN_STEPS", &StopGoModel::_winSteps)
        .Field("NUM_RIVALS", &StopGoModel::_numRivals)
        .Field("MOVE_STEPS", &StopGoModel::_moveSteps)
        .Field("MOVE_STEPS_RIVAL", &StopGoModel::_moveStepsRival)
        .Field("PENALTY_STEPS", &StopGoModel::_penaltySteps)
        .Field("PENALTY_CHANCE", &StopGoModel::_penaltyChance)
        .Field("MIN_WAIT_TIME", &StopGoModel::_minWaitTime)
        .Field("MAX_WAIT_TIME", &StopGoModel::_maxWaitTime)
        .Shown("participanysSteps", &StopGoModel::_participantsSteps)
        .Shown("penaltyCount", &StopGoModel::_penaltyCount)
        .Shown("CurrentState", &StopGoModel::_currentState);
}

void StopGoModel::OnGameInitialize() {
    _currentState = GameState::Paused;
    // One place more than there are rivals, for the player at the front.
    _participantsSteps.assign(_numRivals + 1, 0);
    _penaltyCount = 0;
}

void StopGoModel::OnGameEnd() { Log::Info("Model Ended."); }

bool StopGoModel::CheckWinCondition() const {
    return std::ranges::any_of(_participantsSteps, [this](int steps) { return steps >= _winSteps; });
}

// A rival's win leaves the player short of the finish, hence BAD. One catch is enough to turn
// PERFECT into GOOD.
GameResult StopGoModel::EvaluateGameResult() const {
    if (PlayerSteps() < _winSteps) return GameResult::BAD;
    return _penaltyCount == 0 ? GameResult::PERFECT : GameResult::GOOD;
}

void StopGoModel::PenaltyPlayer(int steps) {
    // With the default penalty of 100, a player at 40 would come to -60 and is held at 0.
    _participantsSteps.at(0) = std::max(PlayerSteps() - steps, 0);
    ++_penaltyCount;
}

void StopGoModel::MovePlayer(int steps) { _participantsSteps.at(0) = std::min(PlayerSteps() + steps, _winSteps); }

// Not capped, unlike the player: with 7 steps a move, a rival at 98 of 100 goes to 105, a progress
// of 1.05. The view clamps it.
void StopGoModel::MoveRival(int index) { _participantsSteps.at(index) += _moveStepsRival; }

bool StopGoModel::PenaltyRival(int index) {
    // With the default chance of 0.3, a draw of 0.5 lets the rival off and one of 0.1 catches it.
    if (Random::Value() >= _penaltyChance) return false;
    int& steps = _participantsSteps.at(index);
    steps = std::max(steps - _penaltySteps, 0);
    return true;
}

// The rivals' intervals and the watcher's phases both draw from this range, so tuning it changes
// both.
float StopGoModel::GetRandomTimerDuration() const { return Random::Range(_minWaitTime, _maxWaitTime); }

std::vector<float> StopGoModel::ParticipantsProgress() const {
    std::vector<float> progress;
    for (int index = 0; index < std::ssize(_participantsSteps); ++index) progress.push_back(ProgressOf(index));
    return progress;
}

}  // namespace mimsy
