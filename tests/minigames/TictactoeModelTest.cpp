/*
 * Sets up tic-tac-toe positions in the model to check the computer's moves, the winning line,
 * refused moves and the grade, and then spawns the panel that shows the result. Cells are numbered
 * 0 to 8, row by row. MakeMove marks a cell for the side whose turn it is and does not pass the
 * turn on; SwitchPlayers does that, so a test can place several marks for one side.
 */
#include "minigames/tictactoe/TictactoeModel.h"

#include "minigames/tictactoe/TictactoeResultRender.h"
#include "minigames/tictactoe/TictactoeRoundMission.h"
#include "support/GameTest.h"

using namespace mimsy;
using Choice = TictactoeModel::Choice;
using testing::ElementsAre;

namespace {

class TictactoeModelTest : public GameTest {};

/// From nine characters, row by row, of which spaces do not count.
TictactoeModel Position(std::string cells) {
    std::erase(cells, ' ');
    TictactoeModel model;
    // All crosses go in before the noughts, which works because MakeMove still takes marks after a
    // line is complete. The two switches leave X to move again.
    for (const char player : {'X', 'O'}) {
        for (int cell = 0; cell < TictactoeModel::kCellCount; ++cell) {
            if (cells.at(cell) == player) model.MakeMove(cell);
        }
        model.SwitchPlayers();
    }
    return model;
}

/// Tries every move of X's against the computer's best answers.
int CountWinsOfX(const TictactoeModel& before) {
    int wins = 0;
    for (const int move : before.GetAvailableMoves()) {
        // A copy, so that each move is tried from the same position, with X to move.
        TictactoeModel model = before;
        model.MakeMove(move);
        // X's move may have won or filled the board. Then there is no answer to make, and the sum
        // below adds 1 for a win of X and 0 for a draw.
        if (!model.CheckWinCondition()) {
            model.SwitchPlayers();
            EXPECT_TRUE(model.MakeMove(model.GetBestMove()));
            model.SwitchPlayers();
        }
        wins += model.CheckWinCondition() ? model.CheckWinner() == Choice::X : CountWinsOfX(model);
    }
    return wins;
}

TEST_F(TictactoeModelTest, HardNeverLosesAndPrefersTheLowestCell) {
    EXPECT_EQ(CountWinsOfX(TictactoeModel()), 0);
    // The computer plays O. Against a corner only the centre holds, and against the centre only a
    // corner does, of which 0 is the lowest.
    EXPECT_EQ(Position("X.. ... ...").GetBestMove(), 4);
    EXPECT_EQ(Position("... .X. ...").GetBestMove(), 0);
    EXPECT_EQ(Position("XOX XOO OXX").GetBestMove(), TictactoeModel::kNoMove);
}

TEST_F(TictactoeModelTest, MediumTakesTheFirstCellThatBlocksOrWins) {
    EXPECT_EQ(Position("O.. ... XX.").MakeMoveAI(), 8);
    // Here cell 2 wins and cell 8 blocks; in the next position 2 blocks and 8 wins. The lower one
    // is taken both times.
    EXPECT_EQ(Position("OO. X.. XX.").MakeMoveAI(), 2);
    EXPECT_EQ(Position("XX. X.. OO.").MakeMoveAI(), 2) << "a block in a lower cell comes before a win";
}

TEST_F(TictactoeModelTest, OfTwoLinesTheLaterIsHighlighted) {
    // The top row is complete as well, but columns come after rows. In the next position the
    // diagonal 2, 4, 6 comes after 0, 4, 8.
    EXPECT_THAT(Position("XXX XOO XOO").WinnersPosition().CellNumbers(), ElementsAre(0, 3, 6));
    EXPECT_THAT(Position("XOX OXO XOX").WinnersPosition().CellNumbers(), ElementsAre(2, 4, 6));
    EXPECT_THAT(Position("XX. OOO X..").WinnersPosition().CellNumbers(), ElementsAre(3, 4, 5));
}

TEST_F(TictactoeModelTest, MovesOffTheBoardOrOnAMarkAreRefused) {
    TictactoeModel model = Position("O.. ... ...");
    for (const int cell : {-1, 0, 9}) EXPECT_FALSE(model.MakeMove(cell)) << cell;
    EXPECT_EQ(model.Board(), Position("O.. ... ...").Board());
}

TEST_F(TictactoeModelTest, DrawnRoundsCostThePerfectGradeAndThenTheMission) {
    AddContent("test/mission", "{class: TictactoeRoundMission, missionName: test, maxRounds: 1, completionsNeeded: 9}");
    const auto mission = engine::Assets::Load<TictactoeRoundMission>("test/mission");
    TictactoeModel model;
    // One model is kept throughout, as each RestartGame counts against it: none leaves the grade
    // perfect, one makes it good, and a second goes past maxRounds.
    for (const auto [grade, counts] :
         {std::pair{GameResult::PERFECT, true}, {GameResult::GOOD, true}, {GameResult::GOOD, false}}) {
        for (const int cell : {0, 1, 2}) model.MakeMove(cell);
        model.EndGame();
        EXPECT_EQ(model.Result(), grade);
        EXPECT_EQ(mission->CheckProgress(model), counts);
        model.RestartGame();
    }
}

TEST_F(TictactoeModelTest, TheResultPanelShowsTheWinnerOrBoth) {
    const auto panel = Spawn(R"(
Canvas: {}
Animator: {states: {Rest: {length: 1}}}
TictactoeResultRender: {animator: ., playerChoice: Cross, aiChoice: Nought, resultText: Words}
children: {Cross: {Image: {}}, Nought: {Image: {}}, Words: {Text: {}}})")
                           ->GetComponent<TictactoeResultRender>();
    panel->Initialize(Choice::O);
    EXPECT_TRUE(Find("Nought") && !Find("Cross"));
    // A draw has to bring back Cross, which the call before had hidden.
    panel->Initialize(Choice::NONE);
    EXPECT_TRUE(Find("Nought") && Find("Cross"));
}

}  // namespace
