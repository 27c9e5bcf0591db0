/*
 * Plays the block puzzle by dragging tray pieces through window pixels into the gaps that they
 * leave on the dealt board. Gaps() finds the target cells by comparing the dealt board with its
 * whole pattern, DropPoint() turns a cell into a world point, and PutBack() makes the drag. Pieces
 * and gaps are paired by index and hold for one board only, so they are read once the board is
 * active and again for the next one. The remaining tests cover drops that miss, very short drags,
 * overlapping pieces and the tutorial hand.
 */
#include "app/tips/HandView.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "minigames/block_puzzle/BlockPuzzleControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

class BlockPuzzleTest : public ArcadeTest {
protected:
    static BlockPuzzleControl& Control() { return *Find<BlockPuzzleControl>(); }
    static const BlockPuzzleView& View() { return Control().View(); }
    // Two conversions are needed, world to screen by the camera and then screen to window, because
    // the input helpers press at window pixels.
    static Vec2 PixelAt(Vec2 world) { return Screen::ToWindow(Camera::Main()->WorldToScreen(world)); }

    void WaitForBoard() {
        Await("a board to take pieces", [] { return Find<BlockPuzzleControl>() && Control().IsGameActive(); });
    }

    /// The top-left cell of each tray piece's gap, in the tray's order.
    static std::vector<BlockPuzzleModel::BoardPosition> Gaps() {
        // A cell that is empty on the dealt board belongs to a missing piece, and the whole board
        // tells which one. A piece already placed has filled its cells and so drops out of the
        // result.
        const BlockPuzzleModel& model = Control().Model();
        const BlockPuzzleBoard& whole = model.Puzzles().at(static_cast<std::size_t>(model.PuzzleIndex()));
        const BlockPuzzleBoard& dealt = Control().CurrentPuzzle();
        std::vector<int> ids;
        std::map<int, BlockPuzzleModel::BoardPosition> origins;
        for (int row = 0; row < whole.rows; ++row) {
            for (int column = 0; column < whole.columns; ++column) {
                if (dealt.Cell(row, column).id != BlockPuzzleBoard::kEmpty) continue;
                const int id = whole.Cell(row, column).id;
                // The map sorts by id, so the order in which the ids are first met is kept
                // separately. This check must come before try_emplace, after which the id would be
                // found every time.
                if (!origins.contains(id)) ids.push_back(id);
                auto [at, isNew] = origins.try_emplace(id, BlockPuzzleModel::BoardPosition{row, column});
                // Row and column are minimised separately, which gives the corner of the bounding
                // box, even if the piece has no cell there: (0,1) followed by (1,0) gives {0,0}.
                // Here x holds the row and y the column.
                at->second = {std::min(at->second.x, row), std::min(at->second.y, column)};
            }
        }
        std::vector<BlockPuzzleModel::BoardPosition> gaps;
        for (const int id : ids) gaps.push_back(origins[id]);
        return gaps;
    }

    /// Where the finger lets go so that a piece taken by the middle of its tray box lands with its origin in the cell.
    static Vec2 DropPoint(const BlockPuzzlePiece& piece, BlockPuzzleModel::BoardPosition cell) {
        const float size = View().CellSize();
        const Vec2 board = Vec2(Find("Board/Cells")->Position());
        // Columns run to the right and rows downwards, hence the minus: cell {2,3} lies three cell
        // sizes right of the board's position and two below it.
        const Vec2 origin = board + Vec2(static_cast<float>(cell.y), -static_cast<float>(cell.x)) * size;
        const Vec2 offset = Vec2(piece.GetObject().Position()) - piece.Center();
        return origin - offset + Vec2(0.1f, -0.1f);
    }

    void PutBack(const BlockPuzzlePiece& piece, BlockPuzzleModel::BoardPosition gap, int frames = 20) {
        // Both ends are worked out before the drag begins, while the piece still lies in the tray,
        // since DropPoint() measures from where the piece is now.
        Drag(PixelAt(piece.Center()), PixelAt(DropPoint(piece, gap)), frames);
        Wait(0.3f);
    }

    void FillBoard() {
        WaitForBoard();
        // Both lists are taken before the first drag. Each placed piece fills its gap, so calling
        // Gaps() inside the loop would shift the indices.
        const std::vector<BlockPuzzleModel::BoardPosition> gaps = Gaps();
        const std::vector<Ref<BlockPuzzlePiece>> pieces = View().PiecesToPlace();
        // A fatal assertion leaves only this helper, and the calling test goes on.
        ASSERT_EQ(pieces.size(), gaps.size());
        for (std::size_t k = 0; k < pieces.size(); ++k) PutBack(*pieces[k], gaps[k]);
        EXPECT_TRUE(BlockPuzzleModel::IsCompleted(Control().CurrentPuzzle()));
    }

    void FillThreeBoards() {
        for (int board = 0; board < 3; ++board) {
            FillBoard();
            // The count goes up once a board is done, from 0 to 1 after the first. Without this
            // wait the next FillBoard() could read the board just filled.
            Await("the board to be cleared", [board] { return Control().Iteration() == board + 1; });
        }
    }
};

TEST_F(BlockPuzzleTest, IsWonFromTheHubAndAgainWithTheSoundOff) {
    EnterGame("Block puzzle");
    FillThreeBoards();
    EXPECT_NEAR(Find<ProgressbarRender>()->Value(), 1, 0.01);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);

    TurnSoundOff();
    Retry();
    FillThreeBoards();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(BlockPuzzleTest, APieceDroppedWhereItDoesNotFitGoesBackToItsSlot) {
    JumpIntoGame("Block puzzle");
    WaitForBoard();
    const BlockPuzzlePiece& piece = *View().PiecesToPlace().front();
    const Vec2 slot(piece.GetObject().Position());
    for (const Vec2& away : {Vec2(0, -3.2f), Vec2(-6.5f, 0)}) {  // under the board, and half off its left edge
        Drag(PixelAt(piece.Center()), PixelAt(Vec2(Find("Board/Cells")->Position()) + away));
        Wait(0.5f);
        // The match with the slot is exact, and the row of -1 marks a piece that is not on the
        // board.
        EXPECT_EQ(Vec2(piece.GetObject().Position()), slot);
        EXPECT_FLOAT_EQ(piece.GetObject().WorldScale().x, piece.InitialScale());
        EXPECT_EQ(piece.Row(), -1);
    }
}

TEST_F(BlockPuzzleTest, AQuickFlickLeavesThePieceAsLargeAsItsGap) {
    JumpIntoGame("Block puzzle");
    WaitForBoard();
    const BlockPuzzlePiece& piece = *View().PiecesToPlace().front();
    // Two frames instead of the usual twenty: the piece must still end at the full cell size,
    // however short the drag.
    PutBack(piece, Gaps().front(), /*frames=*/2);
    Wait(0.5f);
    EXPECT_NE(piece.Row(), -1);
    EXPECT_FLOAT_EQ(piece.GetObject().WorldScale().x, View().CellSize());
}

TEST_F(BlockPuzzleTest, APressLiftsOnlyThePieceOnTop) {
    JumpIntoGame("Block puzzle");
    WaitForBoard();
    const std::vector<Ref<BlockPuzzlePiece>> pieces = View().PiecesToPlace();
    // The second piece is taken up once, so that it is drawn over the first, and then laid on it.
    Tap(PixelAt(pieces[1]->Center()));
    Wait(0.5f);
    pieces[1]->GetObject().SetPosition(Vec2(pieces[0]->GetObject().Position()));
    std::optional<Vec2> shared;
    const Rect box = pieces[0]->Box();
    // Pieces need not fill their boxes, so the box is scanned in steps of 0.1 for a point that
    // both really cover. The scan stops at the first hit.
    for (float x = box.min.x + 0.05f; x < box.max.x && !shared; x += 0.1f) {
        for (float y = box.min.y + 0.05f; y < box.max.y && !shared; y += 0.1f) {
            if (pieces[0]->Covers({x, y}) && pieces[1]->Covers({x, y})) shared = Vec2(x, y);
        }
    }
    ASSERT_TRUE(shared) << "the two pieces share a cell";
    Press(PixelAt(*shared));
    Step(3);
    EXPECT_TRUE(pieces[1]->IsDragging());
    EXPECT_FALSE(pieces[0]->IsDragging());
    Release();
}

TEST_F(BlockPuzzleTest, TheHandShowsTheFirstMoveUntilAPieceIsTaken) {
    JumpIntoGame("Block puzzle");
    WaitForBoard();
    EXPECT_TRUE(Find<HandView>());
    const BlockPuzzlePiece& piece = *View().PiecesToPlace().front();
    Press(PixelAt(piece.Center()));
    Step();
    EXPECT_FALSE(Find<HandView>());
    Release();
    // Released without being moved, the piece needs time to settle before the gaps and the tray
    // are read.
    Wait(0.5f);
    const std::vector<BlockPuzzleModel::BoardPosition> gaps = Gaps();
    const std::vector<Ref<BlockPuzzlePiece>> pieces = View().PiecesToPlace();
    for (std::size_t k = 0; k < pieces.size(); ++k) PutBack(*pieces[k], gaps[k]);
    // Both conditions matter: the count alone could change before the new board takes pieces, and
    // the hand would be looked for too early.
    Await("the second board", [] { return Control().Iteration() == 1 && Control().IsGameActive(); });
    EXPECT_FALSE(Find<HandView>()) << "only the first board has a hand";
}

}  // namespace
