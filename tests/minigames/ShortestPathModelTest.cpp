/*
 * Checks the mazes in which several friends walk from the first column to the last and one of them
 * has a strictly shorter way than the others. GeneratePaths fills the paths and names the
 * solution, and ExpectAWalk holds each path against the rules of a walk. Rounds are made under
 * many fixed seeds, and sizes too small for the game are tried to see that they are enlarged and
 * still give proper walks.
 */
#include "minigames/shortest_path/ShortestPathModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "engine/core/Random.h"

namespace mimsy {
namespace {

using Cell = ShortestPathModel::MazeCell;

ShortestPathModel Initialized(int paths, int columns, int rows) {
    ShortestPathModel model(paths, columns, rows);
    model.InitializeGame();
    return model;
}

/// A walk as the rules allow it: from the first column of its row to the last, one step at a time onto a cell that it
/// has not been on, and nothing but east from the first column.
void ExpectAWalk(const ShortestPathModel::Path& path, int startRow, const ShortestPathModel& model) {
    // Must stop here on a shorter path, since path[1] is read below.
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front().Row, startRow);
    EXPECT_EQ(path.front().Column, 0);
    EXPECT_EQ(path[1].Row, startRow) << "the first step is always east";
    EXPECT_EQ(path[1].Column, 1);
    EXPECT_EQ(path.back().Column, model.Columns() - 1);
    std::set<std::pair<int, int>> visited;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const Cell& cell = path[k];
        EXPECT_GE(cell.Row, 0);
        EXPECT_LT(cell.Row, model.Rows());
        EXPECT_TRUE(visited.insert({cell.Row, cell.Column}).second) << "a walk never comes back to a cell";
        // Works both ways: the last cell lies in the last column, and no earlier cell does.
        EXPECT_EQ(cell.Column == model.Columns() - 1, k + 1 == path.size()) << "the last column ends the walk";
        if (k == 0) continue;
        const Cell& from = path[k - 1];
        // A sum of 1 rules out a diagonal step, which gives 2, and standing still, which gives 0.
        EXPECT_EQ(std::abs(cell.Row - from.Row) + std::abs(cell.Column - from.Column), 1) << "one step at a time";
        if (from.Column == 0) EXPECT_EQ(cell.Column, 1) << "no north or south in the first column";
    }
    EXPECT_FALSE(path.back().Walls.at(ShortestPathModel::WallId::EAST)) << "the end opens onto the finish line";
}

TEST(ShortestPathModel, EveryRoundHasOneStrictlyShortestPathWhichIsTheSolution) {
    ShortestPathModel model = Initialized(3, 5, 5);
    // Gathered over all seeds, since one round shows only one solution and one length.
    std::set<int> solutions, lengths;
    for (int seed = 0; seed < 150; ++seed) {
        engine::Random::Seed(seed);
        model.GeneratePaths();
        ASSERT_EQ(model.Paths().size(), 3u) << "seed " << seed;
        const auto& solution = model.Paths()[model.SolutionPath()];
        for (int index = 0; index < 3; ++index) {
            // Paths start two rows apart, here in rows 0, 2 and 4.
            ExpectAWalk(model.Paths()[index], 2 * index, model);
            if (index != model.SolutionPath())
                EXPECT_GT(model.Paths()[index].size(), solution.size()) << "seed " << seed << ", path " << index;
        }
        EXPECT_GE(solution.size(), 6u) << "five columns take five cells at least, and the solution one to three more";
        EXPECT_LE(solution.size(), 8u);
        solutions.insert(model.SolutionPath());
        lengths.insert(static_cast<int>(solution.size()));
    }
    EXPECT_EQ(solutions, (std::set<int>{0, 1, 2})) << "any friend can have the shortest path";
    EXPECT_EQ(lengths, (std::set<int>{6, 7, 8}));
}

TEST(ShortestPathModel, AGridWithoutAStartRowForEveryPathIsMadeLargeEnough) {
    // Three rows, as a grid has before content sets it, give the third path no row to start in.
    for (const auto [paths, rows, made] :
         {std::tuple{3, 3, 5}, {3, 0, 5}, {3, -2, 5}, {2, 1, 3}, {4, 5, 7}, {3, 6, 6}}) {
        engine::Random::Seed(7);
        ShortestPathModel model = Initialized(paths, 5, rows);
        EXPECT_EQ(model.Rows(), made) << paths << " paths on " << rows << " rows";
        model.GeneratePaths();
        ASSERT_EQ(static_cast<int>(model.Paths().size()), paths) << paths << " paths on " << rows << " rows";
        for (int index = 0; index < paths; ++index) ExpectAWalk(model.Paths()[index], 2 * index, model);
    }
}

TEST(ShortestPathModel, AWalkFromNoRowOfTheGridIsNoWalk) {
    const ShortestPathModel model = Initialized(3, 5, 5);
    // Rows run from 0 to 4, so -1 and 5 lie just outside. The answer is an empty path, not an
    // exception.
    for (const int row : {-1, 5, 9}) EXPECT_TRUE(model.GenerateMaze(row).empty()) << row;
}

TEST(ShortestPathModel, TheTappedFriendWinsOnlyByArrivingFirstAndTheGameIsAlwaysPerfect) {
    ShortestPathModel model = Initialized(3, 5, 5);
    for (const auto [picked, first, wins] : {std::tuple{0, 0, true}, {2, 2, true}, {1, 0, false}, {0, 2, false}}) {
        model.SetSelectedCharacterId(picked);
        model.SetFirstCharacterToArriveId(first);
        EXPECT_EQ(model.CheckWinCondition(), wins) << picked << " picked, " << first << " first";
    }
    // The last case above was a loss, with 0 picked and 2 first, so the grade is PERFECT in spite
    // of it.
    model.EndGame();
    EXPECT_EQ(model.Result(), GameResult::PERFECT);
}

TEST(ShortestPathModel, TooFewColumnsToDifferAreWidened) {
    engine::Random::Seed(3);
    // In a single column a walk would start and end on the same cell, and no path could be shorter
    // than another.
    ShortestPathModel model = Initialized(3, 1, 5);
    EXPECT_EQ(model.Columns(), ShortestPathModel::kLeastColumns);
    model.GeneratePaths();
    EXPECT_EQ(model.Paths().size(), 3u);
}

}  // namespace
}  // namespace mimsy
