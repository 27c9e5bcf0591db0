/*
 * Runs the race between the model's step counts and the view's figures. Once the overlay is gone,
 * StartCounting and TurnArround hand over to each other through the view's completion callbacks,
 * each phase with a fresh random length. The player moves from OnGameUpdate while a finger is
 * held, the rivals from looping timers; both change the model first and then show its new
 * progress. _gameFinished, set in Finish, closes all of these paths. Rival numbers are 1-based
 * here and in the model, but 0-based in the view.
 */
#include "minigames/stop_and_go/StopGoControl.h"

#include "app/effects/FXManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "minigames/framework/BigPlayOverlay.h"
#include "minigames/framework/Camera_View.h"

namespace mimsy {

using namespace engine;
using GameState = StopGoModel::GameState;

ENGINE_REGISTER(StopGoControl);

namespace {

/// A held finger takes a step this often.
constexpr float kSecondsPerStep = 0.3f;
constexpr float kHandSeconds = 3;
constexpr float kShakeMagnitude = 0.1f;
constexpr float kShakeSeconds = 0.1f;
/// The winner's dance and the loser's sorrow are seen before the result.
constexpr float kEndSeconds = 2;

}  // namespace

void StopGoControl::Describe(Schema<StopGoControl>& schema) {
    schema.Extends<GameControl>()
        .Required("_bigPlayOverlay", &StopGoControl::_bigPlayOverlay)
        .Shown("_holdTimer", &StopGoControl::_holdTimer)
        .Shown("gameStarted", &StopGoControl::_gameStarted)
        .Shown("_playerCanMove", &StopGoControl::_playerCanMove)
        .Shown("_gameFinished", &StopGoControl::_gameFinished);
    // The lambda makes the call itself, so the StartGame without arguments is chosen; a bare
    // member pointer could be ambiguous with the one brought in from the base.
    schema.Operation("StartGame", +[](StopGoControl& control) { control.StartGame(); });
    schema.Operation("OnEndCountDown", &StopGoControl::OnEndCountDown);
}

void StopGoControl::OnGameInitialized() {
    _gameStarted = false;
    _bigPlayOverlay->Show();
    _view->Initialize(_model.RivalsCount());
    _rivalTimers.clear();
    // Each rival draws its interval once and keeps it, as the timer loops. The index is captured
    // by value because the loop variable is gone by the time a timer fires.
    for (int index = 1; index <= _model.RivalsCount(); ++index) {
        _rivalTimers.push_back(
            &AddTimer(_model.GetRandomTimerDuration(), [this, index] { TryMoveRival(index); }, /*loop=*/true));
    }
}

void StopGoControl::OnGameEnd() {
    for (Timer* timer : _rivalTimers) timer->Pause();
}

void StopGoControl::StartGame() {
    _bigPlayOverlay->Hide();
    OnEndCountDown();
    // Until this is set, OnGameUpdate returns early, so a finger on the overlay walks nobody.
    _gameStarted = true;
}

void StopGoControl::OnEndCountDown() {
    for (Timer* timer : _rivalTimers) timer->Start();
    StartCounting();
    Hand().HoldAt(_view->HandPosition(), kHandSeconds);
}

// The model changes state before the view begins the phase, since a step is judged by the model's
// state. The player, barred after being caught, may move again from here.
void StopGoControl::StartCounting() {
    if (_gameFinished) return;
    _model.StartCounting();
    _view->StartCounting(_model.GetRandomTimerDuration(), [this] { TurnArround(); });
    _playerCanMove = true;
}

void StopGoControl::TurnArround() {
    if (_gameFinished) return;
    _model.TurnArround();
    _view->TurnArround(_model.GetRandomTimerDuration(), [this] { StartCounting(); });
}

void StopGoControl::OnGameUpdate() {
    if (!_gameStarted || _gameFinished || _model.CurrentState() == GameState::Paused) return;
    FollowFinger();
    // Checked after the finger's step, so a step that reaches the finish ends the race in the same
    // frame.
    if (_model.CheckWinCondition()) Finish();
}

// The time held adds up to one step per 0.3 seconds, so a shorter tap moves the lever but not
// Mimsy. With the default 100 steps to win and 1 per move, the whole way takes at least 30 seconds
// of holding. The first frame after a release freezes her; later ones ease the lever back.
void StopGoControl::FollowFinger() {
    if (Input::PointerPressed()) StartRoutine(_view->TryRotatelever());
    const bool held = Input::AnyHeld();
    if (held) {
        _holdTimer += Time::Delta();
        if (_holdTimer >= kSecondsPerStep) {
            _view->RotateLever(0);
            TryMovePlayer();
            _holdTimer = 0;
        }
    } else if (_wasHeld) {
        _holdTimer = 0;
        _view->PlayerStands();
    } else {
        _view->ReturnLeverToInitialRotation();
    }
    _wasHeld = held;
}

void StopGoControl::TryMovePlayer() {
    if (_gameFinished || !_playerCanMove) return;
    if (_model.CurrentState() == GameState::Counting) {
        _model.MovePlayer(_model.MoveSteps());
        _view->ActivatePlayerArrow(false);
        Hand().Dismiss();
        _view->UpdatePlayerPosition(_model.PlayerProgress(), /*isOk=*/true);
        return;
    }
    _model.PenaltyPlayer(_model.PenaltySteps());
    FXManager::Get()->ExtendedGameBadStepFX();
    if (_cameraView) _cameraView->Shake(kShakeMagnitude, kShakeSeconds);
    // A finger that stays down would otherwise be punished every 0.3 seconds of the same look.
    // StartCounting lifts the bar.
    _playerCanMove = false;
    _view->UpdatePlayerPosition(_model.PlayerProgress(), /*isOk=*/false);
}

void StopGoControl::TryMoveRival(int index) {
    if (_gameFinished) return;
    const int before = _model.RivalSteps(index);
    const bool watched = _model.CurrentState() == GameState::Watching;
    if (watched) {
        _model.PenaltyRival(index);
    } else {
        _model.MoveRival(index);
    }
    // A watched rival is often let off, and one at the start cannot go further back. Comparing the
    // steps, rather than using PenaltyRival's result, keeps the view still in both cases.
    if (_model.RivalSteps(index) != before) {
        _view->UpdateRivalPosition(index - 1, _model.RivalProgress(index), /*isOk=*/!watched);
    }
}

// The flag goes up first, so that timer ticks and phase changes during the 2 seconds before
// EndMinigame do nothing. The player's steps alone decide: if a rival has arrived too, reaching
// the finish still counts as won.
void StopGoControl::Finish() {
    _gameFinished = true;
    const bool won = _model.PlayerSteps() >= _model.WinSteps();
    _view->SetPlayerAnimation(won);
    _view->StopPhase();
    Hand().Dismiss();
    After(*this, Seconds(kEndSeconds), [this] { EndMinigame(); });
}

}  // namespace mimsy
