/*
 * Holds the board and whose turn it is, judges lines and draws, and picks the computer's cells.
 * Lines are judged through kLines and IsWinningLine alone, so the end of a round, the highlighted
 * line and the search agree on what a line is. MakeMove does not pass the turn: the caller asks
 * for the outcome first and calls SwitchPlayers after, because EvaluateGameResult takes the
 * current player for the winner. The search works on copies of the board and leaves the real one
 * alone.
 */
#include "minigames/tictactoe/TictactoeModel.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace mimsy {

using namespace engine;

namespace {

using Choice = TictactoeModel::Choice;
using Cells = TictactoeModel::Cells;
using Line = TictactoeModel::Line;
using enum TictactoeModel::TypeOfWin;

/// In the order in which they are checked.
constexpr std::array<Line, 8> kLines{
    {{0, Row}, {0, Column}, {1, Row}, {1, Column}, {2, Row}, {2, Column}, {0, Diagonal}, {2, Diagonal}}};

// What the end of a round is worth to O. A slow win is as good as a quick one.
constexpr int kLoss = -1, kDraw = 0, kWin = 1;

bool IsWinningLine(const Cells& board, const Line& line) {
    const auto [a, b, c] = line.CellNumbers();
    return board[a] != Choice::NONE && board[a] == board[b] && board[a] == board[c];
}

Choice WinnerOf(const Cells& board) {
    for (const Line& line : kLines) {
        if (IsWinningLine(board, line)) return board[line.CellNumbers().front()];
    }
    return Choice::NONE;
}

bool IsFull(const Cells& board) { return std::ranges::count(board, Choice::NONE) == 0; }

// Takes the board by value, so the recursion has no move to undo.
Cells With(Cells board, int cell, Choice player) {
    board[cell] = player;
    return board;
}

/// What the position is worth to O, who is the maximizing player, when both play perfectly from here.
int Minimax(const Cells& board, bool isMaximizing) {
    if (const Choice winner = WinnerOf(board); winner != Choice::NONE) return winner == Choice::O ? kWin : kLoss;
    if (IsFull(board)) return kDraw;

    // The best that the side to move can hope for; the loop stops once it is reached. `best`
    // starts at the opposite end, which works because kLoss is -kWin. With X on 0 and 1, cell 2
    // free and X to move, the try at 2 scores -1 and the cells after it are skipped.
    const int unbeatable = isMaximizing ? kWin : kLoss;
    int best = -unbeatable;
    for (int cell = 0; cell < TictactoeModel::kCellCount && best != unbeatable; ++cell) {
        if (board[cell] != Choice::NONE) continue;
        const int score = Minimax(With(board, cell, isMaximizing ? Choice::O : Choice::X), !isMaximizing);
        best = isMaximizing ? std::max(best, score) : std::min(best, score);
    }
    return best;
}

}  // namespace

std::array<int, 3> TictactoeModel::Line::CellNumbers() const {
    if (type == Row) return {3 * index, 3 * index + 1, 3 * index + 2};
    if (type == Column) return {index, index + 3, index + 6};
    return index == 0 ? std::array{0, 4, 8} : std::array{2, 4, 6};
}

void TictactoeModel::Describe(Schema<TictactoeModel>& schema) {
    schema.Extends<GameModel>()
        .Field("AI_TIMER", &TictactoeModel::_aiTimer)
        .Field("HAND_TIMER", &TictactoeModel::_handTimer)
        .Field("difficulty", &TictactoeModel::_difficulty)
        .Shown("currentPlayer", &TictactoeModel::_currentPlayer)
        .Shown("rounds", &TictactoeModel::_rounds);
}

void TictactoeModel::ClearBoard() {
    _board.fill(Choice::NONE);
    _currentPlayer = Choice::X;
}

void TictactoeModel::RestartGame() {
    ClearBoard();
    ++_rounds;
}

void TictactoeModel::OnGameEnd() { Log::Info("Model ended."); }

GameResult TictactoeModel::EvaluateGameResult() const {
    // The game ends only on a win, before the turn has passed on.
    if (_currentPlayer == Choice::O) return GameResult::BAD;
    // Only draws are counted, so a single draw before the win already makes it GOOD.
    return _rounds == 0 ? GameResult::PERFECT : GameResult::GOOD;
}

bool TictactoeModel::MakeMove(int index) {
    if (index < 0 || index >= kCellCount || _board[index] != Choice::NONE) return false;
    _board[index] = _currentPlayer;
    return true;
}

void TictactoeModel::SwitchPlayers() { _currentPlayer = _currentPlayer == Choice::X ? Choice::O : Choice::X; }

bool TictactoeModel::CheckWinCondition() const { return IsFull(_board) || CheckWinner() != Choice::NONE; }

Choice TictactoeModel::CheckWinner() const { return WinnerOf(_board); }

Line TictactoeModel::WinnersPosition() const {
    Line last;
    // There is no early exit, so a later line replaces an earlier one: when X completes row 0 and
    // column 0 with cell 0, the column is returned. Without a line the result is the default, row
    // 0.
    for (const Line& line : kLines) {
        if (IsWinningLine(_board, line)) last = line;
    }
    return last;
}

bool TictactoeModel::WouldWin(int move, Choice player) const { return WinnerOf(With(_board, move, player)) == player; }

std::vector<int> TictactoeModel::GetAvailableMoves() const {
    std::vector<int> moves;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (_board[cell] == Choice::NONE) moves.push_back(cell);
    }
    return moves;
}

int TictactoeModel::MakeMoveAI() const {
    if (_difficulty == DifficultyLevel::Hard) return GetBestMove();
    return _difficulty == DifficultyLevel::Medium ? GetSmartMove() : GetRandomMove();
}

int TictactoeModel::GetRandomMove() const {
    const std::vector<int> moves = GetAvailableMoves();
    return moves.empty() ? kNoMove : moves[Random::Index(moves.size())];
}

int TictactoeModel::GetSmartMove() const {
    // Cells are tried in order, and a block counts as much as a win. With X on 0, 1 and 8 and O on
    // 3 and 4, cell 2 blocks row 0 and is taken before 5 is tried.
    for (const int move : GetAvailableMoves()) {
        if (WouldWin(move, Choice::O) || WouldWin(move, Choice::X)) return move;
    }
    return GetRandomMove();
}

int TictactoeModel::GetBestMove() const {
    int bestMove = kNoMove;
    int bestScore = std::numeric_limits<int>::min();
    for (const int move : GetAvailableMoves()) {
        const int score = Minimax(With(_board, move, Choice::O), /*isMaximizing=*/false);
        // Ties keep the earlier cell: after X takes the centre, cell 0 leads to a draw and no
        // other cell does better, so 0 is chosen. As bestScore starts below kLoss, a lost position
        // still yields a move.
        if (score <= bestScore) continue;
        bestScore = score;
        bestMove = move;
    }
    return bestMove;
}

}  // namespace mimsy
