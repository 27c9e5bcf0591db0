#include "minigames/shortest_path/ShortestPathModel.h"

#include <algorithm>
#include <stdexcept>

#include "WickFramework/utilities/RandomExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace mimsy {

using namespace engine;

namespace {

using WallId = ShortestPathModel::WallId;

struct Move {
    WallId wall;
    int rows;
    int columns;
    bool operator==(const Move&) const = default;
};

constexpr Move kNorth{WallId::NORTH, -1, 0}, kSouth{WallId::SOUTH, 1, 0}, kWest{WallId::WEST, 0, -1},
    kEast{WallId::EAST, 0, 1};

}  // namespace

void ShortestPathModel::Describe(Schema<ShortestPathModel>& schema) {
    schema.Extends<GameModel>()
        .Field("NumberOfPaths", &ShortestPathModel::_numberOfPaths)
        .Field("_mazeColumns", &ShortestPathModel::_mazeColumns)
        .Field("_mazeRows", &ShortestPathModel::_mazeRows);
}

void ShortestPathModel::OnGameInitialize() {
    _numberOfPaths = std::max(_numberOfPaths, 1);
    _mazeColumns = std::max(_mazeColumns, kLeastColumns);
    // Every path starts two rows below the one before: with fewer rows the last paths would have nowhere to start.
    if (_mazeRows < RowsNeeded()) {
        Log::Warning("A grid of {} rows cannot start {} paths; it has {}.", _mazeRows, _numberOfPaths, RowsNeeded());
        _mazeRows = RowsNeeded();
    }
}

void ShortestPathModel::GeneratePaths() {
    // A round that lacks a path would leave a friend without one, or the solution pointing past the end: deal again.
    for (int round = 0; round < kTriesPerRound; ++round) {
        if (DealRound()) return;
    }
    _paths.clear();
    throw std::logic_error("The grid of the shortest path is too small to deal a round.");
}

bool ShortestPathModel::DealRound() {
    _paths.clear();
    if (_mazeRows < RowsNeeded()) return false;
    _solutionPath = Random::Range(0, _numberOfPaths);
    // The solution is one to three cells longer than the straightest way across; every other path is longer still.
    const int solutionCells = _mazeColumns + Random::Range(1, 4);
    for (int index = 0; index < _numberOfPaths; ++index) {
        const bool isSolution = index == _solutionPath;
        for (int attempt = 0; attempt < kTriesPerPath; ++attempt) {
            Path walk = GenerateMaze(2 * index);
            const int cells = static_cast<int>(walk.size());
            if (isSolution ? cells == solutionCells : cells > solutionCells) {
                _paths.push_back(std::move(walk));
                break;
            }
        }
        if (static_cast<int>(_paths.size()) != index + 1) return false;
    }
    return true;
}

std::vector<ShortestPathModel::MazeCell> ShortestPathModel::GenerateMaze(int initialRow) const {
    if (initialRow < 0 || initialRow >= _mazeRows) return {};
    std::vector<std::vector<MazeCell>> grid(_mazeRows, std::vector<MazeCell>(_mazeColumns));
    for (int row = 0; row < _mazeRows; ++row) {
        for (int column = 0; column < _mazeColumns; ++column) {
            grid[row][column].Row = row;
            grid[row][column].Column = column;
        }
    }
    MazeCell& first = grid[initialRow][0];
    first.IsPath = true;
    Path path{first};
    while (path.back().Column < _mazeColumns - 1) {
        if (!AddNextCell(grid, path)) {
            Log::Info("No solution");
            return {};
        }
    }
    grid[path.back().Row][path.back().Column].Walls[WallId::EAST] = false;
    path.back().Walls[WallId::EAST] = false;
    return path;
}

bool ShortestPathModel::AddNextCell(std::vector<std::vector<MazeCell>>& grid, Path& path) const {
    const int row = path.back().Row, column = path.back().Column;
    // Nothing but east from the first column, so that every path leaves its friend the same way.
    std::vector<Move> moves;
    if (row > 0 && column != 0) moves.push_back(kNorth);
    if (row < _mazeRows - 1 && column != 0) moves.push_back(kSouth);
    if (column != 0) moves.push_back(kWest);
    if (column != _mazeColumns - 1) moves.push_back(kEast);
    wick::Shuffle(moves);
    for (const Move& move : moves) {
        MazeCell& target = grid[row + move.rows][column + move.columns];
        if (target.IsPath) continue;
        target.IsPath = true;
        grid[row][column].Walls[move.wall] = false;
        path.back().Walls[move.wall] = false;
        path.push_back(target);
        return true;
    }
    return false;
}

}  // namespace mimsy
