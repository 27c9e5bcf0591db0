/*
 * Checks how games take turns through a number kept in the preferences. TurnAfter works out the
 * turn to use and the one to follow, and TakeTurn stores the latter under its key.
 */
#include "minigames/kit/TakeTurn.h"

#include <stdexcept>

#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

class TakeTurnTest : public GameTest {};

TEST_F(TakeTurnTest, AStoredTurnOutOfRangeIsTheFirstAndTheNextWrapsRound) {
    struct Case {
        int stored, count, used, next;
    };
    for (const auto [stored, count, used, next] :
         {Case{0, 3, 0, 1}, Case{1, 3, 1, 2}, Case{2, 3, 2, 0}, Case{3, 3, 0, 1}, Case{9, 3, 0, 1}, Case{-1, 3, 0, 1},
          Case{-40, 3, 0, 1}, Case{0, 1, 0, 0}, Case{7, 1, 0, 0}}) {
        // A number outside 0 to count - 1 is reset to 0, not wrapped: -1 of 3 gives turn 0, not 2.
        const Turn turn = TurnAfter(stored, count);
        EXPECT_EQ(turn.used, used) << stored << " of " << count;
        EXPECT_EQ(turn.next, next) << stored << " of " << count;
    }
    EXPECT_THROW(TurnAfter(0, 0), std::logic_error);
}

TEST_F(TakeTurnTest, GamesTakeTurnsThroughThePreferencesFromTheFirstWhenNothingIsStored) {
    std::vector<int> used;
    for (int game = 0; game < 4; ++game) used.push_back(TakeTurn("TestTurn", 3));
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 0}));
    // The preferences hold the next turn, so after the fourth game used turn 0 they read 1.
    EXPECT_EQ(engine::Use<engine::Preferences>().GetInt("TestTurn"), 1);
    EXPECT_EQ(TakeTurn("OtherTurn", 3), 0) << "each key keeps its own turn";
}

}  // namespace
}  // namespace mimsy
