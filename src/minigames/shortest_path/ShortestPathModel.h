#pragma once

#include <map>
#include <vector>

#include "minigames/framework/GameModel.h"

namespace mimsy {

/// The rules of the shortest path: each friend stands at the left end of a path that winds across a small grid to one
/// finish line, and the child picks the friend whose path is the shortest. Paths are random walks that never cross
/// themselves, dealt so that exactly one has the fewest cells. A wrong pick is simply tried again, so the game cannot
/// be lost.
class ShortestPathModel : public GameModel {
public:
    enum class WallId { NORTH, SOUTH, WEST, EAST };

    /// One square of a path's grid. A walk opens the side that it leaves by.
    struct MazeCell {
        std::map<WallId, bool> Walls{
            {WallId::NORTH, true}, {WallId::SOUTH, true}, {WallId::WEST, true}, {WallId::EAST, true}};
        bool IsPath = false;
        int Row = 0;
        int Column = 0;
    };
    using Path = std::vector<MazeCell>;

    /// So many walks are tried for each path before the round is dealt again.
    static constexpr int kTriesPerPath = 999;
    /// So many rounds are dealt before the grid is taken to be too small for its paths.
    static constexpr int kTriesPerRound = 50;
    /// Fewer columns leave no room for paths of different lengths.
    static constexpr int kLeastColumns = 3;

    static void Describe(engine::Schema<ShortestPathModel>& schema);

    ShortestPathModel() = default;
    /// As content would set it.
    ShortestPathModel(int numberOfPaths, int columns, int rows)
        : _numberOfPaths(numberOfPaths), _mazeColumns(columns), _mazeRows(rows) {}

    /// Deals a new round: every path, from the top row down, and which of them is the solution. Throws
    /// `std::logic_error` when the grid cannot hold such a round.
    void GeneratePaths();
    /// Forgets the paths of the round.
    void Clean() { _paths.clear(); }
    /// One walk from the first column of `initialRow` to the last column, or nothing when it runs into itself.
    std::vector<MazeCell> GenerateMaze(int initialRow) const;

    /// Path i starts in row 2 × i, so this many rows give every path its own start.
    int RowsNeeded() const { return 2 * _numberOfPaths - 1; }
    int NumberOfPaths() const { return _numberOfPaths; }
    int Rows() const { return _mazeRows; }
    int Columns() const { return _mazeColumns; }
    const std::vector<Path>& Paths() const { return _paths; }

    int SolutionPath() const { return _solutionPath; }
    int SelectedCharacterId() const { return _selectedCharacterId; }
    void SetSelectedCharacterId(int id) { _selectedCharacterId = id; }
    int FirstCharacterToArriveId() const { return _firstCharacterToArriveId; }
    void SetFirstCharacterToArriveId(int id) { _firstCharacterToArriveId = id; }

    /// Whether the friend that the child picked arrived first.
    bool CheckWinCondition() const override { return _selectedCharacterId == _firstCharacterToArriveId; }

protected:
    /// A grid too small for its paths is made large enough.
    void OnGameInitialize() override;
    GameResult EvaluateGameResult() const override { return GameResult::PERFECT; }

private:
    bool DealRound();
    bool AddNextCell(std::vector<std::vector<MazeCell>>& grid, Path& path) const;

    int _numberOfPaths = 3;
    int _mazeColumns = 5;
    int _mazeRows = 3;
    std::vector<Path> _paths;
    int _selectedCharacterId = -1;
    int _firstCharacterToArriveId = -1;
    int _solutionPath = 0;
};

}  // namespace mimsy
