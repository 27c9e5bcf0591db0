/*
 * Tests the race model without a scene: how the steps of the player and the rivals are counted,
 * when the race is over and how it is graded. A model is initialized and then started before
 * anyone moves.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "minigames/stop_and_go/StopGoModel.h"

using namespace engine;
using namespace mimsy;

namespace {

StopGoModel Started() {
    StopGoModel model;
    model.InitializeGame();
    model.StartGame();
    return model;
}

TEST(StopGoModelTest, IsGradedByWhoArrivedAndHowOftenMimsyWasCaught) {
    struct Case {
        int playerSteps, rivalSteps, caught;
        bool isOver;
        GameResult grade;
    };
    // The race is over once somebody has 100 steps. Being caught once turns perfect into good, and
    // a rival's arrival without the player is bad.
    for (const auto& [playerSteps, rivalSteps, caught, isOver, grade] : {
             Case{100, 0, 0, true, GameResult::PERFECT},
             Case{100, 40, 1, true, GameResult::GOOD},
             Case{99, 100, 0, true, GameResult::BAD},
             Case{99, 99, 0, false, GameResult::BAD},
         }) {
        StopGoModel model = Started();
        // Penalties come first, while the player stands at 0: they are counted but take no steps,
        // so the player still gets to playerSteps.
        for (int time = 0; time < caught; ++time) model.PenaltyPlayer(1);
        model.MovePlayer(playerSteps);
        for (int steps = 0; steps < rivalSteps; ++steps) model.MoveRival(2);
        EXPECT_EQ(model.CheckWinCondition(), isOver) << playerSteps << " to " << rivalSteps;
        model.EndGame();
        EXPECT_EQ(model.Result(), grade) << playerSteps << " to " << rivalSteps << ", caught " << caught;
    }
}

TEST(StopGoModelTest, StepsStayBetweenTheStartAndTheFinish) {
    StopGoModel model = Started();
    model.MovePlayer(60);
    // The sum of 120 is cut to 100. Further down, a penalty of 100 at 70 steps stops at 0.
    model.MovePlayer(60);
    EXPECT_EQ(model.PlayerSteps(), 100);
    model.PenaltyPlayer(30);
    EXPECT_EQ(model.PlayerSteps(), 70);
    model.PenaltyPlayer(100);
    EXPECT_EQ(model.PlayerSteps(), 0);
    EXPECT_EQ(model.PenaltyCount(), 2);
    EXPECT_EQ(model.ParticipantsProgress(), (std::vector<float>{0, 0, 0, 0}));
}

TEST(StopGoModelTest, AWatchedRivalIsCaughtAboutThreeTimesInTenAndOtherwiseStaysPut) {
    // A fixed seed repeats the same draws on each run. Of 2000 turns about 600 should be caught,
    // and 540 to 660 are let through.
    Random::Seed(7);
    constexpr int kTurns = 2000;
    int caught = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        StopGoModel model = Started();
        for (int step = 0; step < 3; ++step) model.MoveRival(1);
        const bool wasCaught = model.PenaltyRival(1);
        EXPECT_EQ(model.RivalSteps(1), wasCaught ? 0 : 3);
        caught += wasCaught;
    }
    EXPECT_NEAR(static_cast<float>(caught) / kTurns, 0.3f, 0.03f);
}

}  // namespace
