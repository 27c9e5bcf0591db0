/*
 * Reads the boards from JSON, keeps those that can be played, and holds the rules for taking
 * pieces out and putting them back. Loading checks sizes, piece numbers and shapes, so the later
 * steps can index cells and shapes without repeating those checks. Dealing works on a copy of a
 * board and empties the cells of some pieces; lifting and dropping then switch cells between empty
 * and dropped until no empty one is left.
 */
#include "minigames/block_puzzle/BlockPuzzleModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "WickFramework/utilities/RandomExtensions.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "minigames/kit/TakeTurn.h"

namespace mimsy {

using namespace engine;
using Cell = std::pair<int, int>;

namespace {

// The root object of the layout file, whose one member is the list of boards.
struct PuzzleArray {
    std::vector<BlockPuzzleBoard> puzzles;
    static void ListMembers(auto& member) { member("puzzles", &PuzzleArray::puzzles); }
};

// Gives the filled cells as row and column offsets from the shape's corner. A set makes two shapes
// comparable whatever order their cells were found in.
std::set<Cell> FilledCells(const BlockPuzzleShape& shape) {
    std::set<Cell> cells;
    for (int row = 0; row < BlockPuzzleShape::kSide; ++row) {
        for (int column = 0; column < BlockPuzzleShape::kSide; ++column) {
            if (shape.GetValue(row, column)) cells.emplace(row, column);
        }
    }
    return cells;
}

/// Where each piece lies, and of which shape, or why it cannot.
std::string FindPieceFault(const BlockPuzzleBoard& puzzle, int id, BlockPuzzleModel::ShapeList shapes) {
    std::set<Cell> cells;
    std::set<int> types;
    for (int row = 0; row < puzzle.rows; ++row) {
        for (int column = 0; column < puzzle.columns; ++column) {
            const BlockPuzzleBoard::TileData& cell = puzzle.Cell(row, column);
            if (cell.id != id) continue;
            cells.emplace(row, column);
            types.insert(cell.type);
        }
    }
    // Must come before the search for the top and left edges, since the minimum of an empty range
    // is undefined.
    if (cells.empty()) return fmt::format("piece {} has no cell", id);
    if (types.size() > 1) return fmt::format("piece {} has cells of different shapes", id);

    // Moves the piece to the origin so that it can be compared with its shape. Cells (2,3), (2,4)
    // and (3,3) have top 2 and left 3, and become (0,0), (0,1) and (1,0). A shape must therefore
    // touch its own first row and first column to match any piece.
    const int top = std::ranges::min(cells, {}, &Cell::first).first;
    const int left = std::ranges::min(cells, {}, &Cell::second).second;
    std::set<Cell> fromOrigin;
    for (const auto [row, column] : cells) fromOrigin.emplace(row - top, column - left);
    const int type = *types.begin();
    // Shape numbers begin at 1 and the list at 0. The caller has already checked that the number
    // is in range.
    if (fromOrigin != FilledCells(*shapes[static_cast<std::size_t>(type - 1)])) {
        return fmt::format("the cells of piece {} are not shape {}", id, type);
    }
    return {};
}

}  // namespace

void BlockPuzzleModel::Describe(Schema<BlockPuzzleModel>& schema) {
    schema.Extends<GameModel>()
        .Field("_piecesToPlaceNumber", &BlockPuzzleModel::_piecesToPlaceNumber)
        .Field("_jsonPuzzlesFile", &BlockPuzzleModel::_jsonPuzzlesFile)
        .Field("_piecesModel", &BlockPuzzleModel::_piecesModel);
}

void BlockPuzzleModel::OnGameInitialize() {
    // Without a file the list of boards stays empty, and the control then starts no round.
    if (!_jsonPuzzlesFile) {
        Log::Error("JSON File not assigned.");
        return;
    }
    _puzzles = LoadPuzzles(_jsonPuzzlesFile->Text(), _piecesModel, _piecesToPlaceNumber);
}

std::vector<BlockPuzzleBoard> BlockPuzzleModel::LoadPuzzles(std::string_view json, ShapeList shapes,
                                                            int piecesToPlace) {
    std::vector<BlockPuzzleBoard> puzzles;
    try {
        puzzles = FromJson<PuzzleArray>(json).puzzles;
    } catch (const JsonError& error) {
        Log::Error("Error al cargar los puzzles. JSON mal formateado. {}", error.what());
        // One syntax error loses the whole layout, whereas a faulty board further down loses only
        // itself.
        return {};
    }
    std::vector<BlockPuzzleBoard> playable;
    for (std::size_t index = 0; BlockPuzzleBoard & puzzle : puzzles) {
        if (const std::string fault = FindFault(puzzle, shapes, piecesToPlace); fault.empty()) {
            playable.push_back(std::move(puzzle));
        } else {
            Log::Error("Board {} of the layout is left out: {}.", index, fault);
        }
        // Counts the boards left out as well, so the number in the log is the board's place in the
        // file, from 0.
        ++index;
    }
    return playable;
}

// Returns the first fault found, or an empty string for a playable board. The order matters: the
// size is settled before the cells are read by row and column, and every piece and shape number is
// in range before the pieces are compared with their shapes.
std::string BlockPuzzleModel::FindFault(const BlockPuzzleBoard& puzzle, ShapeList shapes, int piecesToPlace) {
    if (puzzle.rows < 1 || puzzle.columns < 1) return fmt::format("it is {} x {}", puzzle.rows, puzzle.columns);
    // Each side is widened before multiplying, so large values in the file do not overflow an int.
    if (puzzle.board.size() != static_cast<std::size_t>(puzzle.rows) * static_cast<std::size_t>(puzzle.columns)) {
        return fmt::format("it has {} cells for {} x {}", puzzle.board.size(), puzzle.rows, puzzle.columns);
    }
    if (puzzle.pieceNumber < piecesToPlace) {
        return fmt::format("it has {} pieces, and {} are taken out", puzzle.pieceNumber, piecesToPlace);
    }
    for (std::size_t index = 0; const BlockPuzzleBoard::TileData& cell : puzzle.board) {
        if (cell.id < 0 || cell.id >= puzzle.pieceNumber) return fmt::format("cell {} holds piece {}", index, cell.id);
        if (cell.type < 1 || static_cast<std::size_t>(cell.type) > shapes.size()) {
            return fmt::format("cell {} is of shape {}, and there are {}", index, cell.type, shapes.size());
        }
        ++index;
    }
    for (int id = 0; id < puzzle.pieceNumber; ++id) {
        if (std::string fault = FindPieceFault(puzzle, id, shapes); !fault.empty()) return fault;
    }
    return {};
}

int BlockPuzzleModel::GetNextPuzzleIndex() {
    return _puzzleIndex = TakeTurn(kIndexKey, static_cast<int>(_puzzles.size()));
}

BlockPuzzleBoard BlockPuzzleModel::GetNextPuzzle() {
    // Callers check for an empty list first, as the control does before its first round.
    if (_puzzles.empty()) throw std::logic_error("There is no board to deal");
    // A copy, so the cells emptied during play leave the stored board whole for the next time it
    // is dealt.
    BlockPuzzleBoard puzzle = _puzzles.at(static_cast<std::size_t>(GetNextPuzzleIndex()));
    GetPiecesToPlace(puzzle);
    return puzzle;
}

void BlockPuzzleModel::GetPiecesToPlace(BlockPuzzleBoard& puzzle) const {
    std::vector<int> ids = wick::GetShuffledList(puzzle.pieceNumber);
    // Shortens the shuffled list to the pieces to take out. The minimum keeps it from growing:
    // added entries would be zeros, and would name piece 0.
    ids.resize(std::min<std::size_t>(ids.size(), static_cast<std::size_t>(_piecesToPlaceNumber)));
    puzzle.PiecesToPlace.clear();
    std::set<int> met;
    for (BlockPuzzleBoard::TileData& cell : puzzle.board) {
        if (std::ranges::find(ids, cell.id) == ids.end()) continue;
        // A piece covers several cells, but its shape is listed once, at the first cell met. Two
        // different pieces of the same shape are listed twice.
        if (met.insert(cell.id).second) puzzle.PiecesToPlace.push_back(cell.type);
        // Overwritten last, because the lines above still need the piece's number.
        cell.id = BlockPuzzleBoard::kEmpty;
    }
}

// The position is where the corner of the shape's grid lands, and it must be on the board even if
// the shape leaves that corner unfilled. At row 1, column 2, a filled cell (0,1) needs board cell
// (1,3) to exist and be empty.
bool BlockPuzzleModel::TryToPlacePiece(int pieceType, BoardPosition boardPosition, BlockPuzzleBoard& puzzle) const {
    const auto [row, column] = std::pair(boardPosition.x, boardPosition.y);
    if (!puzzle.Holds(row, column)) return false;
    const std::set<Cell> cells = FilledCells(Shape(pieceType));
    const bool fits = std::ranges::all_of(cells, [&](const Cell& cell) {
        const int r = row + cell.first;
        const int c = column + cell.second;
        return puzzle.Holds(r, c) && puzzle.Cell(r, c).id == BlockPuzzleBoard::kEmpty;
    });
    // All cells are tested before any is written, so a failed drop leaves the board as it was.
    if (!fits) return false;
    // Marked as dropped without a piece number, so the board does not record which piece covers
    // the cell.
    for (const auto [r, c] : cells) puzzle.Cell(row + r, column + c).id = BlockPuzzleBoard::kDropped;
    return true;
}

// Undoes a placement: the cells the shape covers at this position become empty again. It trusts
// the caller that the piece really lies there, and would also clear cells belonging to others.
void BlockPuzzleModel::MovePiece(int pieceType, BoardPosition boardPosition, BlockPuzzleBoard& puzzle) const {
    const auto [row, column] = std::pair(boardPosition.x, boardPosition.y);
    // A row or column of -1 means that the piece is not on the board, so there is nothing to free.
    if (row == -1 || column == -1) return;
    for (const auto [r, c] : FilledCells(Shape(pieceType))) {
        if (puzzle.Holds(row + r, column + c)) puzzle.Cell(row + r, column + c).id = BlockPuzzleBoard::kEmpty;
    }
}

// Looks only for empty cells, so any arrangement that fills the board counts, not just the one in
// the layout.
bool BlockPuzzleModel::IsCompleted(const BlockPuzzleBoard& puzzle) {
    return std::ranges::none_of(
        puzzle.board, [](const BlockPuzzleBoard::TileData& cell) { return cell.id == BlockPuzzleBoard::kEmpty; });
}

}  // namespace mimsy
