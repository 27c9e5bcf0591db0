#pragma once

#include <initializer_list>
#include <vector>

#include "minigames/framework/GameView.h"
#include "minigames/tictactoe/TictactoeModel.h"

namespace engine {
class Animator;
class Button;
class Element;
class Image;
}  // namespace engine

namespace wick {
class InGameCharacterUI;
}

namespace mimsy {

class TictactoeButtonRender;

/// The board, and Mimsy who paints the child's marks on it. Both must be on a canvas that lies in the world.
class TictactoeView : public GameView {
public:
    static void Describe(engine::Schema<TictactoeView>& schema);

    /// Wipes the cells.
    void Initialize();
    void StartGame() override;

    /// Calls back when the mark is drawn.
    void MakeMove(int index, TictactoeModel::Choice currentPlayer, Completion makeMoveCallback);
    /// Announces a draw and lets the marks fall off the board.
    void RestartGame(Completion onCompleteCallback) { StartRoutine(ResetBoard(std::move(onCompleteCallback))); }
    /// These two highlight a line of the child's, and one of the computer's.
    void PlayEndParticles(const TictactoeModel::Line& winInformation);
    void PlayEndAnimation(const TictactoeModel::Line& winInformation);
    void SetPlayerWin(bool playerWin) { _playerWin = playerWin; }
    /// Has the cells appear, from the middle outwards.
    engine::Routine ActivateButtonsWithDelay();

    /// In the order of the cells.
    std::vector<engine::Ref<engine::Button>> Buttons() const;
    /// In the world.
    engine::Vec2 CellPosition(int index) const;

protected:
    /// The board and Mimsy come in from the sides.
    engine::Routine OnStartAnimation() override;
    /// Mimsy cheers or sulks.
    engine::Routine OnEndAnimation() override;
    void OnValidate() override;

private:
    engine::Routine MimsyMovementWrite(engine::Vec2 cell);
    engine::Routine ResetBoard(Completion onCompleteCallback);
    engine::Routine AnnounceDraw();
    engine::Routine DropMarks();
    void PlayCreate(std::initializer_list<int> cells);

    std::vector<engine::Ref<TictactoeButtonRender>> _buttonRenders;
    engine::Ref<engine::Animator> _resultText;
    engine::Ref<engine::Image> _fadeInImage;
    engine::Ref<engine::Element> _mimsyObject;
    engine::Ref<engine::Element> _boardObject;
    engine::Ref<wick::InGameCharacterUI> _mimsySkeleton;
    float _startAnimationDuration = 1;
    /// How long Mimsy cheers or sulks, in seconds.
    float _endTime = 2.5f;
    engine::Ref<engine::AudioClip> _mimsyWalkSFX, _mimsyWriteSFX, _oPlayerPlaySFX;

    engine::Vec2 _boardStartPos;
    engine::Vec2 _mimsyStartPos;
    bool _playerWin = false;
};

}  // namespace mimsy
