/*
 * Checks the rules of the shoot-out that need no scene: the grade, the places of the scoreboard's
 * markers, the choice of net animation and the swing of the arrow. Apart from the grade, each is a
 * static function that is handed its numbers directly, so no game has to run and no frame has to
 * pass.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "minigames/soccer/ArrowController.h"
#include "minigames/soccer/ScoreboardController.h"
#include "minigames/soccer/SoccerControl.h"
#include "minigames/soccer/SoccerModel.h"

using engine::Vec2;
using namespace mimsy;

namespace {

/// The framework grades a model through its protected hook, as it does at the end of every game.
class GradedModel : public SoccerModel {
public:
    GameResult Grade() const { return EvaluateGameResult(); }
};

TEST(SoccerRulesTest, MoreThanFortyNinePercentOfGoalsIsPerfect) {
    // Three goals and four lie on either side of the limit, and no grade comes between bad and
    // perfect.
    for (const auto [goals, result] :
         {std::pair{0, GameResult::BAD}, {3, GameResult::BAD}, {4, GameResult::PERFECT}, {8, GameResult::PERFECT}}) {
        GradedModel model;
        for (int goal = 0; goal < goals; ++goal) model.ScoreGoal();
        EXPECT_EQ(model.Grade(), result) << goals << " of " << model.GoalsToComplete();
        // This holds with no goal at all, so a true answer does not mean that the game was won.
        EXPECT_TRUE(model.CheckWinCondition()) << "a shoot-out always runs to its end";
    }
}

TEST(SoccerRulesTest, MarkersStandInACentredRowAndTheRestBelowFromTheLeft) {
    struct Case {
        int rounds;
        std::vector<Vec2> positions;
    };
    const Case cases[] = {
        {3, {{-1.5f, 0}, {0, 0}, {1.5f, 0}}},
        {5, {{-3, 0}, {-1.5f, 0}, {0, 0}, {1.5f, 0}, {3, 0}}},
        {8,
         {{-3, 0.375f},
          {-1.5f, 0.375f},
          {0, 0.375f},
          {1.5f, 0.375f},
          {3, 0.375f},
          {-3, -1.125f},
          {-1.5f, -1.125f},
          {0, -1.125f}}},
        // The row breaks once: the eleventh marker carries on along the second row.
        {11,
         {{-3, 0.75f},
          {-1.5f, 0.75f},
          {0, 0.75f},
          {1.5f, 0.75f},
          {3, 0.75f},
          {-3, -0.75f},
          {-1.5f, -0.75f},
          {0, -0.75f},
          {1.5f, -0.75f},
          {3, -0.75f},
          {4.5f, -0.75f}}},
    };
    for (const Case& test : cases) {
        // Five markers make a full row at steps of 1.5, which therefore starts at -(5 - 1) / 2 *
        // 1.5 = -3. The second row starts there too and is not centred, and the eleventh marker
        // stands at -3 + 5 * 1.5 = 4.5.
        const std::vector<Vec2> positions = ScoreboardController::GridPositions(test.rounds, 1.5f, 1.5f, 5);
        ASSERT_EQ(positions.size(), test.positions.size()) << test.rounds;
        for (std::size_t index = 0; index < positions.size(); ++index) {
            EXPECT_NEAR(positions[index].x, test.positions[index].x, 1e-5f) << test.rounds << " kicks, #" << index;
            EXPECT_NEAR(positions[index].y, test.positions[index].y, 1e-5f) << test.rounds << " kicks, #" << index;
        }
    }
}

TEST(SoccerRulesTest, TheNetSwellsInTheQuarterWhereTheBallWentIn) {
    // The limits are -1.5, 0 and 1.5, and a ball right on one belongs to the quarter on its right.
    for (const auto [x, name] : {std::pair{-2.4f, "goal_1"},
                                 {-1.5f, "goal_2"},
                                 {-0.01f, "goal_2"},
                                 {0.0f, "goal_3"},
                                 {1.49f, "goal_3"},
                                 {1.5f, "goal_4"},
                                 {2.4f, "goal_4"}}) {
        EXPECT_STREQ(SoccerControl::NetAnimationAt(x), name) << x;
    }
}

TEST(SoccerRulesTest, TheArrowSwingsAsASineOfTheClockWithinItsLimit) {
    // The angle is the limit times the sine of time times speed. At 3 * pi and a speed of 0.5 the
    // sine has made three quarters of a turn and is -1, hence -45.
    EXPECT_FLOAT_EQ(ArrowController::AngleAt(0, 15, 0.5f), 0);
    EXPECT_FLOAT_EQ(ArrowController::AngleAt(std::numbers::pi_v<float>, 15, 0.5f), 15) << "a quarter turn of the sine";
    EXPECT_NEAR(ArrowController::AngleAt(3 * std::numbers::pi_v<float>, 45, 0.5f), -45, 1e-4f);
}

}  // namespace
