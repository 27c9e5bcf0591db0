/*
 * Runs a round as a cycle of turns: a tap or the AI timer ends in Mark, which changes the model
 * first and then has the view draw, and the drawing calls CheckEndGame when it is done. From there
 * the turn passes on, a draw starts a new round, or a winner ends the game. _playerCanMakeMove is
 * the gate for taps: it closes with the child's move and opens again only in PassTurn or
 * OnGameStart.
 */
#include "minigames/tictactoe/TictactoeControl.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace mimsy {

using namespace engine;
using Choice = TictactoeModel::Choice;

ENGINE_REGISTER(TictactoeControl);

namespace {

// The pauses round the highlight of a winning line, in seconds.
constexpr float kBeforeHighlight = 1.3f;
constexpr float kComputerGloats = 0.7f;
constexpr float kAfterHighlight = 1.3f;

}  // namespace

void TictactoeControl::OnGameInitialized() {
    _playerCanMakeMove = false;
    const std::vector<Ref<Button>> buttons = _view->Buttons();
    for (int index = 0; index < std::ssize(buttons); ++index) {
        buttons[index]->onClick.Subscribe(*this, [this, index] { OnMakeMove(index); });
    }
    _timerAI = &AddTimer(_model.AiTimer(), [this] { MakeMoveAI(); });
    _handTimer = &AddTimer(_model.HandTimer(), [this] { HelpPlayer(); });
    _view->Initialize();
}

void TictactoeControl::OnGameStart() {
    SetBoardInteractable(true);
    PointAt(0);
    _playerCanMakeMove = true;
}

void TictactoeControl::OnGameEnd() { SetBoardInteractable(false); }

void TictactoeControl::OnMakeMove(int index) {
    Hand().Dismiss();
    if (!_playerCanMakeMove) {
        Log::Info("Player Can Move {}", _playerCanMakeMove);
        return;
    }
    if (Mark(index)) _playerCanMakeMove = false;
}

void TictactoeControl::MakeMoveAI() {
    if (_model.CurrentPlayer() == Choice::O) Mark(_model.MakeMoveAI());
}

bool TictactoeControl::Mark(int index) {
    if (!_model.MakeMove(index)) {
        Log::Info("Invalid move! Try again.");
        return false;
    }
    _view->MakeMove(index, _model.CurrentPlayer(), [this] { CheckEndGame(); });
    return true;
}

void TictactoeControl::CheckEndGame() {
    if (!_model.CheckWinCondition()) return PassTurn();
    _handTimer->Pause();
    // A full board can hold a line too, such as one completed by X's fifth mark, so the winner
    // decides between an end and a draw.
    if (const Choice winner = _model.CheckWinner(); winner != Choice::NONE) {
        StartRoutine(EndGameRoutine(winner));
    } else {
        RestartGame();
    }
}

void TictactoeControl::PassTurn() {
    _model.SwitchPlayers();
    _playerCanMakeMove = _model.CurrentPlayer() == Choice::X;
    (_playerCanMakeMove ? _handTimer : _timerAI)->Reset();
}

// The model is emptied while the old marks are still on the screen. The gate has been shut since
// the last move and stays shut until the view calls back, so no tap can mark the new board early.
void TictactoeControl::RestartGame() {
    _model.RestartGame();
    _view->RestartGame([this] { OnGameStart(); });
}

Routine TictactoeControl::EndGameRoutine(Choice winner) {
    co_await Seconds(kBeforeHighlight);
    // The view's end animation reads this, so it has to be set before EndMinigame.
    _view->SetPlayerWin(winner == Choice::X);
    if (winner == Choice::X) {
        _view->PlayEndParticles(_model.WinnersPosition());
    } else {
        _view->PlayEndAnimation(_model.WinnersPosition());
        co_await Seconds(kComputerGloats);
    }
    co_await Seconds(kAfterHighlight);
    EndMinigame();
}

void TictactoeControl::HelpPlayer() {
    if (_playerCanMakeMove) PointAt(_model.HelpPlayer());
}

void TictactoeControl::PointAt(int index) { Hand().PointAt(_view->CellPosition(index)); }

void TictactoeControl::SetBoardInteractable(bool interactable) {
    for (const Ref<Button>& button : _view->Buttons()) button->SetInteractable(interactable);
}

}  // namespace mimsy
