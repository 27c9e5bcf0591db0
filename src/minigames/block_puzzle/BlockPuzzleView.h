#pragma once

#include "engine/core/Math.h"
#include "minigames/block_puzzle/BlockPuzzleModel.h"
#include "minigames/block_puzzle/BlockPuzzlePiece.h"
#include "minigames/framework/GameView.h"

namespace mimsy {

/// The board, drawn cell by cell right and down from its container's origin, and the tray of pieces beside it.
class BlockPuzzleView : public GameView {
public:
    static void Describe(engine::Schema<BlockPuzzleView>& schema);

    /// The board's pieces that stay, then the tray's, growing in.
    engine::Routine DrawPuzzle(BlockPuzzleBoard puzzle, std::vector<engine::Ref<BlockPuzzleShape>> shapes);
    /// Takes the board and the tray away.
    engine::Routine AnimationOut();
    /// A cheer over each piece that the child put back.
    engine::Routine CompleteCoroutine();

    /// (row, column) of the cell under the middle of the piece's top-left cell.
    BlockPuzzleModel::BoardPosition GetPieceBoardPosition(const BlockPuzzlePiece& piece) const;
    void PlacePiece(BlockPuzzleModel::BoardPosition boardPosition, BlockPuzzlePiece& piece) const;
    /// The piece drawn over the others there, or empty.
    engine::Ref<BlockPuzzlePiece> TopmostPieceAt(engine::Vec2 point) const;

    engine::Vec2 GetFirstPiecePosition() const;
    engine::Vec2 GetBoardCenter() const;
    const std::vector<engine::Ref<BlockPuzzlePiece>>& PiecesToPlace() const { return _piecesToPlace; }
    float CellSize() const { return _cellSize; }

private:
    engine::Routine AnimationIn();

    engine::Ref<engine::Object> _boardContainer;
    engine::Ref<engine::Object> _gameContainer;
    engine::Ref<engine::Object> _puzzlePieceBase;
    /// By type - 1.
    std::vector<engine::Ref<BlockPuzzlePiece>> _piecesPF;
    std::vector<engine::Ref<engine::Object>> _piecesToPlacePositions;
    float _cellSize = 0.78f;
    float _piecesToPlaceCellSize = 0.5f;

    std::vector<engine::Ref<BlockPuzzlePiece>> _piecesToPlace;
    std::vector<engine::Ref<engine::Object>> _placedGameObjects;
    engine::Vec2 _boardSize{};
};

}  // namespace mimsy
