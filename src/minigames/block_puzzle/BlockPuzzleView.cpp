/*
 * Draws a board and its tray, and translates between world points, board cells and pieces.
 * DrawPuzzle creates the fixed cells and the loose pieces, and AnimationOut removes both, so the
 * two share the lists of what is on show. Rows count downwards while y grows upwards, which is why
 * rows are negated when they become positions. Drawing and clearing are routines that spread over
 * many frames, so one has to finish before the other starts.
 */
#include "minigames/block_puzzle/BlockPuzzleView.h"

#include <algorithm>
#include <ranges>

#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BlockPuzzleView);

namespace {
constexpr float kGrowSeconds = 0.5f;
constexpr float kSecondsBetweenCells = 0.01f;
constexpr float kPauseAfterGrowing = 0.5f;
constexpr float kPauseAfterClearing = 1;
const Vec2 kCheerOffset{1, -1};
}  // namespace

void BlockPuzzleView::Describe(Schema<BlockPuzzleView>& schema) {
    schema.Extends<GameView>()
        .Required("_boardContainer", &BlockPuzzleView::_boardContainer)
        .Required("_gameContainer", &BlockPuzzleView::_gameContainer)
        .Required("_puzzlePieceBase", &BlockPuzzleView::_puzzlePieceBase)
        .Required("_piecesPF", &BlockPuzzleView::_piecesPF)
        .Required("piecesToPlacePositions", &BlockPuzzleView::_piecesToPlacePositions)
        .Field("_cellSize", &BlockPuzzleView::_cellSize)
        .Field("_piecesToPlaceCellSize", &BlockPuzzleView::_piecesToPlaceCellSize);
}

// Both arguments are taken by value because the routine pauses between cells, and references could
// outlive what the caller passed.
Routine BlockPuzzleView::DrawPuzzle(BlockPuzzleBoard puzzle, std::vector<Ref<BlockPuzzleShape>> shapes) {
    _placedGameObjects.clear();
    _boardContainer->SetLocalScale(1);
    _boardSize = Vec2(static_cast<float>(puzzle.columns), static_cast<float>(puzzle.rows)) * _cellSize;
    for (int row = 0; row < puzzle.rows; ++row) {
        for (int column = 0; column < puzzle.columns; ++column) {
            if (puzzle.Cell(row, column).id == BlockPuzzleBoard::kEmpty) continue;
            Object& cell = *_placedGameObjects.emplace_back(Instantiate(_puzzlePieceBase, _boardContainer));
            cell.SetLocalPosition(Vec2(static_cast<float>(column), static_cast<float>(-row)) * _cellSize);
            cell.SetLocalScale(0);
            // The tween is not awaited: the next cell starts after kSecondsBetweenCells while this
            // one is still growing, so the board fills in an overlapping wave.
            tween::Scale(cell, cell, _cellSize, kGrowSeconds).Ease(Ease::OutQuad);
            co_await Seconds(kSecondsBetweenCells);
        }
    }
    for (std::size_t slot = 0; const int type : puzzle.PiecesToPlace) {
        // Types count from 1 but prefabs and shapes from 0, so type 3 uses index 2.
        const int pieceType = type - 1;
        // The list is added to, not cleared first, so AnimationOut must have emptied it before
        // another board is drawn.
        BlockPuzzlePiece& piece = *_piecesToPlace.emplace_back(
            Instantiate(_piecesPF.at(static_cast<std::size_t>(pieceType)), _gameContainer));
        // Slots are used in dealing order, and at() throws if there are more pieces than tray
        // positions.
        piece.Init(*shapes.at(static_cast<std::size_t>(pieceType)), Vec2(_piecesToPlacePositions.at(slot)->Position()),
                   _piecesToPlaceCellSize, _cellSize, pieceType);
        ++slot;
    }
    co_await AnimationIn();
}

Routine BlockPuzzleView::AnimationIn() {
    for (const Ref<BlockPuzzlePiece>& piece : _piecesToPlace) {
        // Init has already set the tray scale; the piece is shrunk to nothing here and grows back
        // to that same scale.
        piece->GetObject().SetLocalScale(0);
        tween::Scale(*piece, piece->GetObject(), piece->InitialScale(), kGrowSeconds).Ease(Ease::OutQuad);
    }
    co_await Seconds(kGrowSeconds + kPauseAfterGrowing);
}

Routine BlockPuzzleView::CompleteCoroutine() {
    // Only the first piece asks for the character's sound, so it is not requested again for every
    // piece.
    for (bool first = true; const Ref<BlockPuzzlePiece>& piece : _piecesToPlace) {
        FXManager::Get()->ExtendedGameGoodStepFX(Vec2(piece->GetObject().Position()) + kCheerOffset, 1,
                                                 /*playNarration=*/false,
                                                 /*playCharacterSFX=*/first);
        VoiceExpressionManager::Say(VoiceExpressionManager::ExpressionType::WIN,
                                    VoiceExpressionManager::CharacterID::GRUMPEN);
        first = false;
    }
    co_await NextFrame();
}

Routine BlockPuzzleView::AnimationOut() {
    for (const Ref<BlockPuzzlePiece>& piece : _piecesToPlace) piece->GetObject().Destroy();
    _piecesToPlace.clear();
    for (const Ref<Object>& cell : std::views::reverse(_placedGameObjects)) {
        // The callback holds its own Ref, because the list is cleared below while the last cells
        // are still shrinking. The closing pause is longer than kGrowSeconds, so they finish
        // before the routine does.
        tween::Scale(*cell, *cell, 0, kGrowSeconds).Ease(Ease::OutQuad).OnComplete([cell] { cell->Destroy(); });
        co_await Seconds(kSecondsBetweenCells);
    }
    _placedGameObjects.clear();
    co_await Seconds(kPauseAfterClearing);
}

BlockPuzzleModel::BoardPosition BlockPuzzleView::GetPieceBoardPosition(const BlockPuzzlePiece& piece) const {
    // Testing the middle of the first cell snaps a drop to the nearest cell. It uses the board's
    // cell size, so the result does not depend on how far the lift's scaling has come.
    const Vec2 firstCellMiddle = Vec2(piece.GetObject().Position()) + Vec2(_cellSize, -_cellSize) / 2.0f;
    const Vec2 local = _boardContainer->PointToLocal(firstCellMiddle);
    const int column = static_cast<int>(std::floor(local.x / _cellSize));
    // With cells of 0.78, a local y of -0.39 floors to -1 and gives row 0, and -1.0 floors to -2
    // and gives row 1. Above the board, 0.2 gives row -1; nothing is clamped here, so the result
    // can lie off the board.
    const int row = -static_cast<int>(std::floor(local.y / _cellSize)) - 1;
    return {row, column};
}

void BlockPuzzleView::PlacePiece(BlockPuzzleModel::BoardPosition boardPosition, BlockPuzzlePiece& piece) const {
    // The parent is set first, because Place moves the piece to a position local to the container.
    piece.GetObject().SetParent(_boardContainer);
    // In a BoardPosition x is the row and y the column, the reverse of a drawing position.
    const auto [row, column] = std::pair(boardPosition.x, boardPosition.y);
    piece.Place(Vec2(static_cast<float>(column), static_cast<float>(-row)) * _cellSize, row, column);
}

Ref<BlockPuzzlePiece> BlockPuzzleView::TopmostPieceAt(Vec2 point) const {
    // A piece with a cell under the finger comes before one whose margin for small fingers is, and of two such pieces
    // the one drawn over the other is the one that is seen.
    auto rank = [point](const BlockPuzzlePiece& piece) { return std::pair(piece.Covers(point), piece.Order()); };
    Ref<BlockPuzzlePiece> topmost;
    for (const Ref<BlockPuzzlePiece>& piece : _piecesToPlace) {
        if (!piece->TouchArea().Contains(point)) continue;
        // Pairs compare their first member first, so (true, 1) beats (false, 9). On a tie the
        // earlier piece in the list stays.
        if (!topmost || rank(*piece) > rank(*topmost)) topmost = piece;
    }
    return topmost;
}

Vec2 BlockPuzzleView::GetFirstPiecePosition() const {
    return _piecesToPlace.empty() ? Vec2() : _piecesToPlace.front()->Center();
}

Vec2 BlockPuzzleView::GetBoardCenter() const {
    // The size is set by DrawPuzzle; before the first board it is zero and this gives the
    // container's own position.
    return Vec2(_boardContainer->Position()) + Vec2(_boardSize.x, -_boardSize.y) / 2.0f;
}

}  // namespace mimsy
