/*
 * Plays the strip-sorting game by touch and checks its rounds, its stray drags, its hand and its
 * stored picture number. A strip's id is also the slot where it belongs, so a picture is whole
 * once slot and id agree for all its strips. Slide turns a number of slots into a drag,
 * SortPicture slides strips until the control's Iteration moves on, and the tests build on these
 * two. WaitForStrips has to come before a test reads the puzzle.
 */
#include "app/tips/HandView.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "minigames/sort_strips/SortImagePartsControl.h"
#include "minigames/sort_strips/SortImagePartsPiece.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

class SortStripsTest : public ArcadeTest {
protected:
    // Looks the control up afresh and dereferences it, as do View, Puzzle and SlotOf through it,
    // so a game must be open.
    static SortImagePartsControl& Control() { return *Find<SortImagePartsControl>(); }
    static const SortImagePartsView& View() { return Control().View(); }
    static const SortImagePartsModel::Puzzle& Puzzle() { return Control().Model().CurrentPuzzle(); }
    static Vec2 PixelAt(Vec2 world) { return Screen::ToWindow(Camera::Main()->WorldToScreen(world)); }
    static int SlotOf(int id) { return Puzzle().at(static_cast<std::size_t>(id)).CurrentPosition; }

    void WaitForStrips() {
        // Find is tested first because Control() would dereference a control that does not exist
        // yet.
        Await("strips to take a finger",
              [] { return Find<SortImagePartsControl>() && Control().TouchesEnabled() && !Puzzle().empty(); });
    }

    /// Takes the strip by the middle of its slice and lets go `slots` slots to the right (or left, below zero).
    void Slide(const SortImagePartsPiece& strip, float slots) {
        // Kept from before the drag: the slide that completes a picture may end the round, and
        // then the changed number ends the wait below.
        const int round = Control().Iteration();
        const Vec2 from = strip.GrabPoint();
        Drag(PixelAt(from), PixelAt(from + Vec2(slots * strip.Width(), 0)));
        Await("the strips to settle", [round] { return Control().TouchesEnabled() || Control().Iteration() != round; });
    }

    /// Puts the strips back from left to right, each dragged by touch to its own slot.
    void SortPicture() {
        WaitForStrips();
        const int round = Control().Iteration();
        const int count = static_cast<int>(Puzzle().size());
        // Strips below `id` are already home, so a misplaced one slides left. With slots holding
        // 2, 0, 1, strip 0 moves by 0 - 1 = -1, giving 0, 2, 1, and then strip 1 moves by 1 - 2 =
        // -1.
        for (int id = 0; id < count && Control().Iteration() == round; ++id) {
            if (SlotOf(id) == id) continue;
            Slide(*View().Piece(id), static_cast<float>(id - SlotOf(id)));
            // Once the round has moved on, the same id would name a strip of another picture.
            if (Control().Iteration() == round) EXPECT_EQ(SlotOf(id), id);
        }
        Await("the picture to be whole", [round] { return Control().Iteration() == round + 1; });
    }

    void SortThreePictures() {
        for (int round = 0; round < 3; ++round) SortPicture();
    }
};

TEST_F(SortStripsTest, IsWonFromTheHubAndAgainWithTheSoundOff) {
    EnterGame("Sort the strips");
    SortThreePictures();
    Wait(0.6f);  // the bar glides
    EXPECT_NEAR(Find<ProgressbarRender>()->Value(), 1, 0.01);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);

    TurnSoundOff();
    Retry();
    SortThreePictures();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(SortStripsTest, EachRoundHasMoreStripsAndNoneStartsSolved) {
    JumpIntoGame("Sort the strips");
    for (const std::size_t strips : {3u, 4u, 5u}) {
        WaitForStrips();
        EXPECT_EQ(Puzzle().size(), strips);
        EXPECT_FALSE(Control().Model().CheckWinCondition());
        EXPECT_EQ(View().PuzzlePieces().size(), strips);
        SortPicture();
    }
}

TEST_F(SortStripsTest, AStripLetGoBeyondTheEndGoesBackAndNothingElseMoves) {
    JumpIntoGame("Sort the strips");
    WaitForStrips();
    // A copy, so that the comparison at the end is with the puzzle as it was before both drags.
    const SortImagePartsModel::Puzzle before = Puzzle();
    const SortImagePartsPiece& strip = *View().Piece(0);
    const Vec2 rest(strip.GetObject().Position());
    // Both drags end 2.5 slots beyond an end. From slot 1 of 3, the first goes 3.5 to the left, to
    // -2.5, and the second 3 - 1 + 1.5 = 3.5 to the right, to 4.5, where the last slot is 2.
    Slide(strip, -static_cast<float>(SlotOf(0)) - 2.5f);
    Slide(strip, static_cast<float>(static_cast<int>(Puzzle().size()) - SlotOf(0)) + 1.5f);
    Wait(0.5f);
    EXPECT_EQ(Puzzle(), before);
    EXPECT_NEAR(strip.GetObject().Position().x, rest.x, 0.01f);
}

TEST_F(SortStripsTest, TheHandShowsTheFirstDragUntilAStripIsTaken) {
    JumpIntoGame("Sort the strips");
    WaitForStrips();
    EXPECT_TRUE(Find<HandView>());
    // Pressed and not yet released, so the strip can be seen in the finger's hold.
    Press(PixelAt(View().Piece(1)->CubePosition()));
    Step();
    EXPECT_FALSE(Find<HandView>());
    EXPECT_TRUE(View().Piece(1)->IsDragging());
    EXPECT_FALSE(View().Piece(0)->IsDragging());
    Release();
    SortPicture();
    WaitForStrips();
    EXPECT_FALSE(Find<HandView>()) << "only the first picture has a hand";
}

TEST_F(SortStripsTest, AStoredPictureTurnOutOfRangeShowsTheFirstPicture) {
    // One number below the range and one above it; both must lead to the first picture and leave 1
    // stored for the next game.
    for (const int stored : {-4, 57}) {
        EnterHub();
        Use<Preferences>().SetInt(SortImagePartsView::kPuzzleIndexKey, stored);
        JumpIntoGame("Sort the strips");
        WaitForStrips();
        EXPECT_TRUE(View().CurrentImage()) << stored;
        EXPECT_EQ(Use<Preferences>().GetInt(SortImagePartsView::kPuzzleIndexKey), 1) << stored;
        LeaveGame();
    }
}

}  // namespace
