#pragma once

#include <array>
#include <vector>

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// The rules of noughts and crosses, and the computer's play. Cells are numbered row by row from the top left.
class TictactoeModel : public GameModel {
public:
    /// The child is X and the computer O.
    enum class Choice { X = 0, O = 1, NONE = 2 };
    enum class DifficultyLevel { Easy = 0, Medium = 1, Hard = 2 };
    enum class TypeOfWin { Row = 0, Column = 1, Diagonal = 2 };

    static constexpr int kCellCount = 9;
    static constexpr int kNoMove = -1;
    using Cells = std::array<Choice, kCellCount>;

    /// The index of a diagonal is the column in which it begins at the top.
    struct Line {
        int index = 0;
        TypeOfWin type = TypeOfWin::Row;

        std::array<int, 3> CellNumbers() const;
        bool operator==(const Line&) const = default;
    };

    static void Describe(engine::Schema<TictactoeModel>& schema);

    TictactoeModel() { ClearBoard(); }

    /// Marks a cell for the current player. False when it is taken, or no cell at all.
    bool MakeMove(int index);
    void SwitchPlayers();
    /// After a draw: counts the round and clears the board.
    void RestartGame();

    /// Whether the round is over, by a line or by a full board.
    bool CheckWinCondition() const override;
    /// NONE while nobody has a line.
    Choice CheckWinner() const;
    /// Of two lines that one move completed, the one that is checked later.
    Line WinnersPosition() const;

    // These choose a cell for O without marking it, and give kNoMove on a full board.
    int MakeMoveAI() const;
    int GetRandomMove() const;
    /// The first cell that completes or blocks a line, or else any.
    int GetSmartMove() const;
    /// The first of the cells that do best against perfect play.
    int GetBestMove() const;
    int HelpPlayer() const { return GetBestMove(); }

    bool WouldWin(int move, Choice player) const;
    std::vector<int> GetAvailableMoves() const;

    const Cells& Board() const { return _board; }
    Choice CurrentPlayer() const { return _currentPlayer; }
    /// How many were drawn.
    int Rounds() const { return _rounds; }
    DifficultyLevel Difficulty() const { return _difficulty; }
    void SetDifficulty(DifficultyLevel difficulty) { _difficulty = difficulty; }
    /// The seconds that the computer thinks, and that the child may wait before a hint.
    float AiTimer() const { return _aiTimer; }
    float HandTimer() const { return _handTimer; }

protected:
    void OnGameInitialize() override { _rounds = 0; }
    void OnGameStart() override { ClearBoard(); }
    void OnGameEnd() override;
    GameResult EvaluateGameResult() const override;

private:
    void ClearBoard();

    float _aiTimer = 1;
    float _handTimer = 5;
    DifficultyLevel _difficulty = DifficultyLevel::Medium;

    Cells _board;
    Choice _currentPlayer;
    int _rounds = 0;
};

ENGINE_ENUM(TictactoeModel::Choice, X, O, NONE);
ENGINE_ENUM(TictactoeModel::DifficultyLevel, Easy, Medium, Hard);

}  // namespace mimsy
