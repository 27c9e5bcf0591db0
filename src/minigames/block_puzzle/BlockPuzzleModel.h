#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/block_puzzle/BlockPuzzleShape.h"
#include "minigames/framework/GameModel.h"

namespace engine {
class TextAsset;
}

namespace mimsy {

/// One board of the layout file, and of play. Its fields are named as the file names them.
struct BlockPuzzleBoard {
    /// A cell's piece while it lies on the board.
    static constexpr int kEmpty = -1;
    static constexpr int kDropped = 100;

    struct TileData {
        /// The piece that fills the cell in the solved board.
        int id = 0;
        /// That piece's shape, counted from 1.
        int type = 0;
        static void ListMembers(auto& member) { member("id", &TileData::id), member("type", &TileData::type); }
    };

    int pieceNumber = 0;
    int rows = 0;
    int columns = 0;
    /// Row by row.
    std::vector<TileData> board;
    /// The types in the tray, dealt at the start of the board.
    std::vector<int> PiecesToPlace;

    static void ListMembers(auto& member) {
        member("pieceNumber", &BlockPuzzleBoard::pieceNumber), member("rows", &BlockPuzzleBoard::rows);
        member("columns", &BlockPuzzleBoard::columns), member("board", &BlockPuzzleBoard::board);
        member("PiecesToPlace", &BlockPuzzleBoard::PiecesToPlace);
    }

    TileData& Cell(int row, int column) { return board.at(static_cast<std::size_t>(column + row * columns)); }
    const TileData& Cell(int row, int column) const {
        return board.at(static_cast<std::size_t>(column + row * columns));
    }
    bool Holds(int row, int column) const { return row >= 0 && column >= 0 && row < rows && column < columns; }
};

/// Boards tiled by pieces, a few of which are taken out for the child to put back. The boards come from a layout file
/// and are dealt in turn from game to game. It cannot be lost.
class BlockPuzzleModel : public GameModel {
public:
    using ShapeList = std::span<const engine::Ref<BlockPuzzleShape>>;
    /// (row, column) of a piece's top-left cell.
    using BoardPosition = engine::Vec2i;

    static constexpr std::string_view kIndexKey = "BlockPuzzleIndex";

    static void Describe(engine::Schema<BlockPuzzleModel>& schema);

    /// The boards of a layout file, those that `shapes` can tile with at least `piecesToPlace` pieces. Logs an error
    /// for text that does not read as boards, and one for each board that is left out, saying why.
    static std::vector<BlockPuzzleBoard> LoadPuzzles(std::string_view json, ShapeList shapes, int piecesToPlace);
    /// Why the board cannot be played, or empty when it can.
    static std::string FindFault(const BlockPuzzleBoard& puzzle, ShapeList shapes, int piecesToPlace);

    /// The next board in turn, with its pieces taken out. Each is a fresh copy, so a board dealt twice is whole again.
    BlockPuzzleBoard GetNextPuzzle();
    /// Advances the stored index.
    int GetNextPuzzleIndex();
    void GetPiecesToPlace(BlockPuzzleBoard& puzzle) const;
    /// Fills the piece's cells when all of them are on the board and empty.
    bool TryToPlacePiece(int pieceType, BoardPosition boardPosition, BlockPuzzleBoard& puzzle) const;
    /// Empties the cells of a piece that lay there; nothing for one that did not (row or column -1).
    void MovePiece(int pieceType, BoardPosition boardPosition, BlockPuzzleBoard& puzzle) const;
    static bool IsCompleted(const BlockPuzzleBoard& puzzle);

    const BlockPuzzleShape& Shape(int pieceType) const { return *_piecesModel.at(static_cast<std::size_t>(pieceType)); }
    const std::vector<engine::Ref<BlockPuzzleShape>>& PieceShapes() const { return _piecesModel; }
    const std::vector<BlockPuzzleBoard>& Puzzles() const { return _puzzles; }
    int PuzzleIndex() const { return _puzzleIndex; }
    int PiecesToPlaceNumber() const { return _piecesToPlaceNumber; }

    bool CheckWinCondition() const override { return true; }

protected:
    void OnGameInitialize() override;
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }

private:
    int _piecesToPlaceNumber = 5;
    engine::Ref<engine::TextAsset> _jsonPuzzlesFile;
    /// By type - 1.
    std::vector<engine::Ref<BlockPuzzleShape>> _piecesModel;
    std::vector<BlockPuzzleBoard> _puzzles;
    int _puzzleIndex = 0;
};

}  // namespace mimsy
