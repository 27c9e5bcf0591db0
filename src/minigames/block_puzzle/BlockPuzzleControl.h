#pragma once

#include "minigames/block_puzzle/BlockPuzzleModel.h"
#include "minigames/block_puzzle/BlockPuzzleView.h"
#include "minigames/framework/GameControl.h"
#include "minigames/kit/StepBar.h"

namespace mimsy {

class ProgressbarRender;

/// Three boards, each with five pieces to put back by dragging them from the tray. One finger carries one piece: a
/// press lifts only the piece drawn on top.
class BlockPuzzleControl : public GameControl<BlockPuzzleModel, BlockPuzzleView> {
public:
    static void Describe(engine::Schema<BlockPuzzleControl>& schema);

    /// Pieces may be picked up.
    bool IsGameActive() const { return _isGameActive; }
    const BlockPuzzleBoard& CurrentPuzzle() const { return _currentPuzzle; }
    int Iteration() const { return _iteration; }

    void StartDrag(BlockPuzzlePiece& piece, engine::Vec2 pointer);
    void EndDrag(BlockPuzzlePiece& piece);

protected:
    void OnGameStart() override;
    void OnGameUpdate() override;

private:
    engine::Routine NextRound();
    engine::Routine EndRoundCoroutine();

    int _numRounds = 3;
    engine::Ref<ProgressbarRender> _progressBar;
    StepBar _bar;
    int _iteration = 0;
    bool _isGameActive = false;
    BlockPuzzleBoard _currentPuzzle;
    /// The piece that the finger carries.
    engine::Ref<BlockPuzzlePiece> _dragged;
    /// The last lifted piece is drawn over the others, which begin at the order of their template.
    int _topOrder = 100;
    bool _isFirstBoard = true;
};

}  // namespace mimsy
