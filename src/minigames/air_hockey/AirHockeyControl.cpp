#include "minigames/air_hockey/AirHockeyControl.h"

#include "minigames/air_hockey/AirHockeyScore.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(AirHockeyControl);

namespace {

/// After a goal, the side that conceded throws in.
constexpr float kAfterGoalSeconds = 0.7f;
/// The computer waits before it plays a puck thrown in on its side, so that the child sees where it is.
constexpr float kComputerThrowInSeconds = 1, kUserThrowInSeconds = 0.1f;
/// The hint drags the child's paddle towards the computer's goal.
constexpr Vec2 kHintDrag{-2, 0};
constexpr float kHintSeconds = 1;

}  // namespace

void AirHockeyControl::Describe(Schema<AirHockeyControl>& schema) {
    schema.Extends<GameControl>()
        .Required("_computerGoal", &AirHockeyControl::_computerGoal)
        .Required("_userGoal", &AirHockeyControl::_userGoal)
        .Required("_score", &AirHockeyControl::_score);
}

void AirHockeyControl::OnGameInitialized() {
    _model.SetUserScore(0);
    _model.SetComputerScore(0);
}

void AirHockeyControl::OnGameStart() { StartRoutine(PrepareThrowIn(Turn::PLAYER)); }

void AirHockeyControl::Goal(const std::string& side) {
    if (!IsPlaying()) return;
    _view->StopPoint();
    if (side == _computerGoal->Name()) {
        _model.SetUserScore(_model.UserScore() + 1);
        _score->UpdateScore(Turn::PLAYER, _model.UserScore());
        StartRoutine(GoalRoutine(Turn::COMPUTER));
        return;
    }
    _model.SetComputerScore(_model.ComputerScore() + 1);
    _score->UpdateScore(Turn::COMPUTER, _model.ComputerScore());
    StartRoutine(GoalRoutine(Turn::PLAYER));
}

Routine AirHockeyControl::GoalRoutine(Turn turn) {
    co_await _view->Goal(turn);
    co_await Seconds(kAfterGoalSeconds);
    const int scorers = turn == Turn::COMPUTER ? _model.UserScore() : _model.ComputerScore();
    if (scorers >= _model.PointsToWin()) {
        EndMinigame();
        co_return;
    }
    StartRoutine(PrepareThrowIn(turn));
}

Routine AirHockeyControl::PrepareThrowIn(Turn turn) {
    co_await _view->SetToInitialPosition(turn);
    co_await Seconds(turn == Turn::COMPUTER ? kComputerThrowInSeconds : kUserThrowInSeconds);
    if (turn == Turn::PLAYER && !std::exchange(_hinted, true)) {
        const Vec2 paddle = _view->GetPlayerPosition();
        Hand().Drag(paddle, paddle + kHintDrag, kHintSeconds);
    }
    _view->StartPoint();
}

}  // namespace mimsy
