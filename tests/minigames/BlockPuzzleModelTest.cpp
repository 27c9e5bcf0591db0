/*
 * Runs the block puzzle's model on the game's own assets: reading and refusing layouts, placing
 * and lifting pieces, dealing boards in turn, and matching the piece templates to the shapes.
 * Boards are flat lists of cells, row after row. Layouts number the shape types from 1, while the
 * model's calls take an index from 0, so the tests shift by one between them. The dealing test
 * shares a stored index with the model through the preferences, so there the order of calls
 * decides which board comes next.
 */
#include <fmt/format.h>

#include <set>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/storage/Preferences.h"
#include "minigames/block_puzzle/BlockPuzzleControl.h"
#include "support/GameTest.h"

using namespace engine;
using namespace mimsy;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Board = BlockPuzzleBoard;

/// Types: 1 two in a row, 2 two in a column, 5 a square, 9 a corner with its top-left cell empty, 10 one cell.
class BlockPuzzleModelTest : public GameTest {
protected:
    /// The game's own, with its shapes and its layout read.
    static BlockPuzzleModel Model() {
        BlockPuzzleModel model = Assets::Load<BlockPuzzleControl>("minigames/block_puzzle/game")->Model();
        model.InitializeGame();
        return model;
    }

    /// A board from rows of "id/type" cells parted by spaces, such as "0/1 0/1 | 1/2 2/10".
    static Board Parse(const std::string& rows) {
        Board board;
        std::istringstream rowStream(rows);
        for (std::string row; std::getline(rowStream, row, '|');) {
            ++board.rows;
            // The count starts again with each row, so the last row's width stands for the board
            // and the rows must be equally long. The sample above gives 2 rows, 2 columns and 3
            // pieces.
            board.columns = 0;
            std::istringstream cells(row);
            int id = 0;
            int type = 0;
            char slash = 0;
            while (cells >> id >> slash >> type) {
                board.board.push_back({.id = id, .type = type});
                board.pieceNumber = std::max(board.pieceNumber, id + 1);
                ++board.columns;
            }
        }
        return board;
    }

    static std::vector<int> Ids(const Board& board) {
        std::vector<int> ids;
        for (const Board::TileData& cell : board.board) ids.push_back(cell.id);
        return ids;
    }
};

TEST_F(BlockPuzzleModelTest, TheGamesLayoutHoldsEnoughWholeBoards) {
    const BlockPuzzleModel model = Model();
    EXPECT_GE(model.Puzzles().size(), 3);
    // There must be one piece more than are taken out, so that a dealt board still shows at least
    // one in place.
    for (const Board& puzzle : model.Puzzles()) EXPECT_GE(puzzle.pieceNumber, model.PiecesToPlaceNumber() + 1);
}

TEST_F(BlockPuzzleModelTest, ABadLayoutIsReportedAndItsBadBoardsLeftOut) {
    const BlockPuzzleModel model = Model();
    // Its rows read 0 0 1 2 and 3 4 4 2: piece 2 stands in the last column, at cells 3 and 7 of
    // the list. Five pieces are just enough for the 5 that the calls below take out.
    const std::string good = R"({"pieceNumber": 5, "rows": 2, "columns": 4, "board": [
        {"id": 0, "type": 1}, {"id": 0, "type": 1}, {"id": 1, "type": 10}, {"id": 2, "type": 2},
        {"id": 3, "type": 10}, {"id": 4, "type": 1}, {"id": 4, "type": 1}, {"id": 2, "type": 2}]})";
    struct Case {
        std::string text;
        std::string_view logged;
    };
    // Each layout should give a single message. With 5 pieces the ids run from 0 to 4, so 7 is
    // refused; in the row 0 1 0 2 3 4, piece 0 has enough cells for a pair, but they do not touch.
    const std::vector<Case> cases = {
        {"not json", "JSON mal formateado"},
        {R"({"puzzles": "many"})", "JSON mal formateado"},
        {R"({"puzzles": [{"rows": "two"}]})", "JSON mal formateado"},
        {R"({"puzzles": [{"pieceNumber": 5, "rows": 0, "columns": 4}]})", "it is 0 x 4"},
        {R"({"puzzles": [{"pieceNumber": 5, "rows": 3, "columns": 4, "board": []}]})", "0 cells for 3 x 4"},
        {R"({"puzzles": [{"pieceNumber": 4, "rows": 1, "columns": 4, "board": [{"id": 0, "type": 10},
            {"id": 1, "type": 10}, {"id": 2, "type": 10}, {"id": 3, "type": 10}]}]})",
         "4 pieces, and 5 are taken out"},
        {R"({"puzzles": [{"pieceNumber": 5, "rows": 1, "columns": 5, "board": [{"id": 0, "type": 10},
            {"id": 1, "type": 10}, {"id": 2, "type": 10}, {"id": 3, "type": 10}, {"id": 7, "type": 10}]}]})",
         "cell 4 holds piece 7"},
        {R"({"puzzles": [{"pieceNumber": 5, "rows": 1, "columns": 5, "board": [{"id": 0, "type": 10},
            {"id": 1, "type": 10}, {"id": 2, "type": 10}, {"id": 3, "type": 10}, {"id": 4, "type": 99}]}]})",
         "cell 4 is of shape 99"},
        {R"({"puzzles": [{"pieceNumber": 6, "rows": 1, "columns": 5, "board": [{"id": 0, "type": 10},
            {"id": 1, "type": 10}, {"id": 2, "type": 10}, {"id": 3, "type": 10}, {"id": 4, "type": 10}]}]})",
         "piece 5 has no cell"},
        {R"({"puzzles": [{"pieceNumber": 5, "rows": 1, "columns": 5, "board": [{"id": 0, "type": 2},
            {"id": 1, "type": 10}, {"id": 2, "type": 10}, {"id": 3, "type": 10}, {"id": 4, "type": 10}]}]})",
         "the cells of piece 0 are not shape 2"},
        {R"({"puzzles": [{"pieceNumber": 5, "rows": 1, "columns": 6, "board": [{"id": 0, "type": 1},
            {"id": 1, "type": 10}, {"id": 0, "type": 1}, {"id": 2, "type": 10}, {"id": 3, "type": 10},
            {"id": 4, "type": 10}]}]})",
         "the cells of piece 0 are not shape 1"},
        {R"({"puzzles": [{"pieceNumber": 5, "rows": 1, "columns": 6, "board": [{"id": 0, "type": 1},
            {"id": 0, "type": 10}, {"id": 1, "type": 10}, {"id": 2, "type": 10}, {"id": 3, "type": 10},
            {"id": 4, "type": 10}]}]})",
         "piece 0 has cells of different shapes"},
    };
    for (const Case& bad : cases) {
        EXPECT_THAT(BlockPuzzleModel::LoadPuzzles(bad.text, model.PieceShapes(), 5), testing::IsEmpty()) << bad.text;
        // Exactly one message is expected, and taking it here leaves the list empty for the next
        // case.
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(bad.logged))) << bad.text;
    }
    const std::string tooSmall = R"({"pieceNumber": 5, "rows": 3, "columns": 4, "board": []})";
    // Doubled braces come out of fmt as single ones. The middle board has no cells for its 3 x 4,
    // and is logged as board 1 because boards count from 0.
    const std::string mixed = fmt::format(R"({{"puzzles": [{}, {}, {}]}})", good, tooSmall, good);
    EXPECT_EQ(BlockPuzzleModel::LoadPuzzles(mixed, model.PieceShapes(), 5).size(), 2) << "the good boards stay";
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Board 1")));
}

TEST_F(BlockPuzzleModelTest, APieceFitsOnlyOnEmptyCellsWithinTheBoard) {
    const BlockPuzzleModel model = Model();
    // Two rows of three; -1 is a gap.
    const Board start = Parse("-1/0 -1/0 -1/0 | 0/10 -1/0 -1/0");
    struct Case {
        int type;
        // x is the row and y the column of the shape's top-left corner, even where that corner is
        // empty: type 9 at {0, 1} covers (0, 2), (1, 1) and (1, 2).
        BlockPuzzleModel::BoardPosition at;
        bool fits;
    };
    for (const auto& [type, at, fits] : {
             Case{1, {0, 0}, true},     // two in a row at the top left
             Case{1, {0, 2}, false},    // its second cell off the right edge
             Case{2, {0, 1}, true},     // two in a column
             Case{2, {1, 1}, false},    // its second cell below the board
             Case{2, {0, 0}, false},    // its second cell on the filled one
             Case{5, {0, 1}, true},     // the square in the right-hand gap
             Case{9, {0, 0}, false},    // its cells land on the filled one
             Case{9, {0, 1}, true},     // its empty top-left cell over a gap
             Case{10, {-1, 0}, false},  // above the board
             Case{10, {0, 3}, false},   // right of the board
         }) {
        Board board = start;
        EXPECT_EQ(model.TryToPlacePiece(type - 1, at, board), fits) << type << " at " << at.x << "," << at.y;
        // Type 2 at {0, 0} is the telling case: its first cell is free and its second filled, so a
        // piece written cell by cell before the whole of it is checked would show here.
        if (!fits) EXPECT_EQ(Ids(board), Ids(start)) << "a refused piece changes nothing";
    }
}

TEST_F(BlockPuzzleModelTest, APlacedPieceCanBeTakenUpAndPutElsewhere) {
    const BlockPuzzleModel model = Model();
    Board board = Parse("-1/0 -1/0 -1/0");
    // Index 0 is type 1, two in a row. Its cells are marked kDropped rather than with a piece id,
    // and count as filled for the next try at {0, 1}.
    ASSERT_TRUE(model.TryToPlacePiece(0, {0, 0}, board));
    EXPECT_THAT(Ids(board), ElementsAre(Board::kDropped, Board::kDropped, Board::kEmpty));
    EXPECT_FALSE(model.TryToPlacePiece(0, {0, 1}, board));

    // Lifting names the same shape and corner as the placing did. The second call, from a corner
    // off the board, must leave the cells as they are.
    model.MovePiece(0, {0, 0}, board);
    model.MovePiece(0, {-1, -1}, board);
    EXPECT_THAT(Ids(board), ElementsAre(Board::kEmpty, Board::kEmpty, Board::kEmpty));
    EXPECT_TRUE(model.TryToPlacePiece(0, {0, 1}, board));
    EXPECT_FALSE(BlockPuzzleModel::IsCompleted(board)) << "the first cell is still empty";
    // Index 9 is the single cell, type 10, which fills the gap left at column 0.
    EXPECT_TRUE(model.TryToPlacePiece(9, {0, 0}, board));
    EXPECT_TRUE(BlockPuzzleModel::IsCompleted(board));
}

TEST_F(BlockPuzzleModelTest, BoardsAreDealtInTurnAndWholeEachTime) {
    BlockPuzzleModel model = Model();
    const int count = static_cast<int>(model.Puzzles().size());
    Preferences& preferences = Use<Preferences>();
    const std::string key(BlockPuzzleModel::kIndexKey);

    std::vector<int> dealt;
    // One deal more than there are boards shows the wrap: with 3 boards the dealt indices are 0,
    // 1, 2, 0 and the key holds 1, 2, 0, 1.
    for (int board = 0; board <= count; ++board) {
        dealt.push_back(model.GetNextPuzzleIndex());
        EXPECT_EQ(preferences.GetInt(key), (board + 1) % count) << "the key holds the next one";
    }
    EXPECT_EQ(dealt.front(), 0);
    EXPECT_EQ(dealt.back(), 0);
    // A stored index can be out of range, for instance after a layout with more boards; it counts
    // as 0, so 1 is stored next.
    for (const int stale : {count, count + 4, -2}) {
        preferences.SetInt(key, stale);
        EXPECT_EQ(model.GetNextPuzzleIndex(), 0) << stale;
        EXPECT_EQ(preferences.GetInt(key), 1);
    }

    for (int round = 0; round < 2; ++round) {
        // Setting the key back to 0 deals the first board twice, so pieces emptied in the model's
        // own board in the first round would show up in the second.
        preferences.SetInt(key, 0);
        const Board puzzle = model.GetNextPuzzle();
        EXPECT_EQ(std::ranges::count(Ids(puzzle), Board::kDropped), 0) << "a board dealt again is whole";
        ASSERT_EQ(puzzle.PiecesToPlace.size(), 5);
        // The tray holds the types of the emptied pieces, in the order that they first appear on the board.
        std::vector<int> expected;
        // Holds the ids already met, so that a piece of several cells enters the expected tray
        // only once, at its first emptied cell.
        std::set<int> met;
        const Board& whole = model.Puzzles().front();
        for (std::size_t cell = 0; cell < whole.board.size(); ++cell) {
            if (puzzle.board[cell].id != Board::kEmpty) {
                EXPECT_EQ(puzzle.board[cell].id, whole.board[cell].id);
            } else if (met.insert(whole.board[cell].id).second) {
                expected.push_back(whole.board[cell].type);
            }
        }
        EXPECT_EQ(met.size(), 5);
        EXPECT_EQ(puzzle.PiecesToPlace, expected);
    }
}

TEST_F(BlockPuzzleModelTest, EachPieceTemplateDrawsTheCellsOfItsShape) {
    const BlockPuzzleModel model = Model();
    const auto view = Assets::Load<BlockPuzzleControl>("minigames/block_puzzle/game")->GetComponent<BlockPuzzleView>();
    ASSERT_TRUE(view);
    for (int type = 0; type < static_cast<int>(model.PieceShapes().size()); ++type) {
        const auto piece = Assets::Load<BlockPuzzlePiece>(fmt::format("minigames/block_puzzle/pieces/p{}", type + 1));
        std::set<std::pair<int, int>> drawn;
        for (const Ref<Object>& cell : piece->GetObject().Children()) {
            // Local y points up while rows go down, so y is negated: a cell at (1, -2) is row 2,
            // column 1. The cast drops fractions, so whole positions are expected.
            drawn.emplace(static_cast<int>(-cell->LocalPosition().y), static_cast<int>(cell->LocalPosition().x));
        }
        std::set<std::pair<int, int>> shaped;
        for (int row = 0; row < BlockPuzzleShape::kSide; ++row) {
            for (int column = 0; column < BlockPuzzleShape::kSide; ++column) {
                if (model.Shape(type).GetValue(row, column)) shaped.emplace(row, column);
            }
        }
        EXPECT_EQ(drawn, shaped) << "piece " << type + 1;
    }
}

}  // namespace
