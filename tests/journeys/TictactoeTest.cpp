/*
 * Plays tic-tac-toe against the computer by tapping cells, and checks the board, the hint hand,
 * the figure and the result. Play makes one move and waits until the child may move again or the
 * game is over; PlayUntilWon repeats it with the moves BestMoveForChild finds. The difficulty is
 * set straight on the model to force a loss, a draw or a win. The child has the crosses and moves
 * first.
 */
#include "app/tips/HandView.h"
#include "engine/animator/Animator.h"
#include "engine/skeleton/Puppet.h"
#include "engine/ui/Button.h"
#include "minigames/tictactoe/TictactoeButtonRender.h"
#include "minigames/tictactoe/TictactoeControl.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;
using Choice = TictactoeModel::Choice;
using Level = TictactoeModel::DifficultyLevel;

namespace {

constexpr auto kGame = "Tic-tac-toe";

class TictactoeTest : public ArcadeTest {
protected:
    static TictactoeControl& Game() { return *Find<TictactoeControl>(); }
    static TictactoeModel& Model() { return Game().Model(); }
    static TictactoeButtonRender& Cell(int index) {
        return *Game().View().Buttons().at(index)->GetComponent<TictactoeButtonRender>();
    }
    // False as well when there is no hand at all.
    static bool HandIsAt(int cell) {
        const Ref<HandView> hand = Find<HandView>();
        return hand && Distance(Vec2(hand->GetObject().Position()), Game().View().CellPosition(cell)) < 0.01f;
    }

    /// What the computer would do at its best, if it had the crosses.
    static int BestMoveForChild() {
        // The board is rebuilt with the sides exchanged: the noughts are played first, by the side
        // that begins, then the crosses by the other. A cross at 0 and a nought at 4 become a
        // nought at 0 and a cross at 4, so the computer's own search answers for the child.
        TictactoeModel swapped;
        for (const Choice player : {Choice::O, Choice::X}) {
            for (int cell = 0; cell < TictactoeModel::kCellCount; ++cell) {
                if (Model().Board()[cell] == player) swapped.MakeMove(cell);
            }
            swapped.SwitchPlayers();
        }
        return swapped.GetBestMove();
    }

    /// And waits for the next turn, or the end.
    void Play(int cell) {
        Tap(Cell(cell));
        // Lets the tap take effect; otherwise the wait could end at once, because the child's turn
        // is still on from before it.
        Step();
        Await("the child's turn", [] { return Game().PlayerCanMakeMove() || !Model().IsGameRunning(); });
    }

    void PlayUntilWon() {
        // A draw starts another round, so one game can take more than five moves. The limit of 50,
        // at most five a round, leaves room for ten full rounds and still ends a game that is
        // never won.
        for (int move = 0; move < 50 && Model().IsGameRunning(); ++move) Play(BestMoveForChild());
    }
};

TEST_F(TictactoeTest, IsWonFromTheHubAtMedium) {
    EnterGame(kGame);
    EXPECT_EQ(Model().Difficulty(), Level::Medium);
    PlayUntilWon();
    EXPECT_EQ(Find("Mimsy/Figure/Picture")->GetComponent<Puppet>()->CurrentName(), "Common/win");
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(TictactoeTest, IsLostTriedAgainAndLeftInMidMoveWithTheSoundOff) {
    EnterHub();
    TurnSoundOff();
    EnterGame(kGame);
    Model().SetDifficulty(Level::Hard);
    // If the computer answers at 4 and 2, its diagonal needs only 6, and the cross at 3 does not
    // block that.
    for (const int cell : {0, 1, 3}) Play(cell);
    EXPECT_EQ(Model().Result(), GameResult::BAD);
    EXPECT_EQ(WaitForResult(), Outcome::Defeat);

    Retry();
    EXPECT_EQ(Model().GetAvailableMoves().size(), 9);
    Tap(Cell(4));
    Await("a cross in the middle", [] { return Model().Board()[4] == Choice::X; });
    LeaveGame();
    EXPECT_FALSE(Find<HandView>());
}

TEST_F(TictactoeTest, ADrawClearsTheBoardForAnotherRound) {
    JumpIntoGame(kGame);
    const Vec3 markPlace = Cell(8).Mark().Position();
    Model().SetDifficulty(Level::Hard);
    // The child begins and so fills five of the nine cells, which makes five moves a full round.
    for (int move = 0; move < 5; ++move) Play(BestMoveForChild());
    ASSERT_EQ(Model().Rounds(), 1);
    Step();
    EXPECT_TRUE(HandIsAt(0));
    EXPECT_TRUE(Approximately(Cell(8).Mark().Position(), markPlace));
    for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(Cell(cell).Mark().LocalScale().x, 0) << cell;

    // Best play against Hard has just ended in a draw, so an easier opponent is needed for a win.
    Model().SetDifficulty(Level::Easy);
    PlayUntilWon();
    EXPECT_EQ(Model().Result(), GameResult::GOOD);
}

TEST_F(TictactoeTest, OnlyAFreeCellInTheChildsTurnIsTakenAndAHintComesAfterAWait) {
    JumpIntoGame(kGame);
    Model().SetDifficulty(Level::Hard);
    const Vec3 home = Find("Stage/Mimsy")->Position();
    EXPECT_TRUE(HandIsAt(0));

    Tap(Cell(4));
    Await("Mimsy beside the middle", [] {
        return std::abs(Find("Stage/Mimsy")->Position().x - (Game().View().CellPosition(4).x - 0.9f)) < 0.01f;
    });
    EXPECT_FALSE(Find<HandView>());
    EXPECT_EQ(Model().CurrentPlayer(), Choice::X) << "the turn lasts until the mark is drawn";
    Play(8);
    EXPECT_THAT(Logged(), testing::Contains("Player Can Move False"));
    EXPECT_EQ(Model().Board()[8], Choice::NONE);
    EXPECT_NEAR(Distance(Find("Stage/Mimsy")->Position(), home), 0, 0.01f) << "she is home before the next move";

    // The hint is timed: these waits are what is checked.
    Wait(Model().HandTimer() - 2);
    // This tap is refused two seconds before the hint is due. Had it restarted the timer, the 2.1
    // seconds below would be too short for the hand to appear.
    Play(0);
    EXPECT_THAT(Logged(), testing::Contains("Invalid move! Try again."));
    EXPECT_EQ(Model().GetAvailableMoves().size(), 7);
    EXPECT_FALSE(Find<HandView>());
    Wait(2.1f);
    EXPECT_TRUE(HandIsAt(Model().GetBestMove())) << "the refused tap did not put the hint off";
}

TEST_F(TictactoeTest, TheCellsCanAppearFromTheMiddleOutwards) {
    JumpIntoGame(kGame);
    Game().View().StartRoutine(Game().View().ActivateButtonsWithDelay());
    // The waves are timed: these waits are what is checked.
    for (const std::vector<int>& wave : {std::vector{4}, {1, 3, 5, 7}, {0, 2, 6, 8}}) {
        Wait(0.2f);
        std::vector<int> appearing;
        for (int cell = 0; cell < TictactoeModel::kCellCount; ++cell) {
            // Cells of earlier waves must have left this state by now, as the list has to match
            // the wave exactly.
            if (Cell(cell).GetComponent<Animator>()->StateName() == "Create") appearing.push_back(cell);
        }
        EXPECT_EQ(appearing, wave);
        Wait(0.7f);
    }
}

}  // namespace
