#pragma once

#include "minigames/framework/GameControl.h"
#include "minigames/tictactoe/TictactoeModel.h"
#include "minigames/tictactoe/TictactoeView.h"

namespace mimsy {

/// Noughts and crosses against the computer, round after round until one of the two has a line.
class TictactoeControl : public GameControl<TictactoeModel, TictactoeView> {
public:
    /// Whether a tap on a cell would be taken.
    bool PlayerCanMakeMove() const { return _playerCanMakeMove; }

protected:
    void OnGameInitialized() override;
    /// Also begins each later round.
    void OnGameStart() override;
    void OnGameEnd() override;

private:
    void OnMakeMove(int index);
    void MakeMoveAI();
    /// For the current player. False when the cell is taken.
    bool Mark(int index);
    void CheckEndGame();
    void PassTurn();
    void RestartGame();
    engine::Routine EndGameRoutine(TictactoeModel::Choice winner);

    void HelpPlayer();
    void PointAt(int index);
    void SetBoardInteractable(bool interactable);

    /// True only in the child's turn.
    bool _playerCanMakeMove = false;
    Timer* _timerAI = nullptr;
    Timer* _handTimer = nullptr;
};

}  // namespace mimsy
