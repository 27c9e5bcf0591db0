#include "minigames/spot_differences/DifferencesView.h"

#include <gtest/gtest.h>

using namespace mimsy;

namespace {

TEST(DifferencesViewTest, APuzzleTurnOutOfRangeCountsAsTheFirst) {
    struct Case {
        int stored, puzzles, used, next;
    };
    for (const auto [stored, puzzles, used, next] : std::vector<Case>{
             {0, 3, 0, 1},
             {2, 3, 2, 3},  // the stored turn may equal the count...
             {3, 3, 0, 1},  // ...which the next game wraps
             {7, 3, 0, 1},
             {-1, 3, 0, 1},  // a damaged preference
             {-7, 1, 0, 1},
             {0, 1, 0, 1},
         }) {
        const DifferencesView::PuzzleTurn turn = DifferencesView::TakePuzzleTurn(stored, puzzles);
        EXPECT_EQ(turn.used, used) << stored << " of " << puzzles;
        EXPECT_EQ(turn.next, next) << stored << " of " << puzzles;
    }
}

}  // namespace
