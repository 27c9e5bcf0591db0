#include <gtest/gtest.h>

#include "minigames/air_hockey/AIPaddle.h"
#include "minigames/air_hockey/AirHockeyBall.h"
#include "minigames/air_hockey/AirHockeyModel.h"

using engine::Vec2;
using namespace mimsy;

namespace {

/// The framework grades a model through its protected hook, as it does at the end of every game.
class GradedModel : public AirHockeyModel {
public:
    GameResult Grade() const { return EvaluateGameResult(); }
};

TEST(AirHockeyRulesTest, TheChildMustHaveMoreGoalsForAPerfectMatch) {
    for (const auto [child, computer, result] : {std::tuple{3, 2, GameResult::PERFECT},
                                                 {3, 0, GameResult::PERFECT},
                                                 {2, 3, GameResult::BAD},
                                                 {0, 3, GameResult::BAD},
                                                 {0, 0, GameResult::BAD}}) {
        GradedModel model;
        model.SetUserScore(child);
        model.SetComputerScore(computer);
        EXPECT_EQ(model.Grade(), result) << child << " to " << computer;
    }
    EXPECT_EQ(GradedModel().PointsToWin(), 3);
}

TEST(AirHockeyRulesTest, APuckFasterThanItsLimitKeepsItsWayAtTheLimit) {
    const Vec2 capped = AirHockeyBall::Capped({30, -40}, 10);
    EXPECT_NEAR(glm::length(capped), 10, 1e-5f);
    EXPECT_NEAR(capped.x / capped.y, -0.75f, 1e-5f) << "the same way";
    EXPECT_EQ(AirHockeyBall::Capped({3, -4}, 10), Vec2(3, -4)) << "a slower puck is left alone";
    EXPECT_EQ(AirHockeyBall::Capped({}, 10), Vec2()) << "and a still one";
}

// The computer's half ends at x 2; the paddle stands at (-3, 0) and may go 10 units a second.
TEST(AirHockeyRulesTest, TheComputerKeepsLevelWithThePuckAndRushesAtItOnlyInItsOwnHalf) {
    constexpr float kSecond = 0.1f;  // a step of a tenth of a second: one unit level, three along
    struct Case {
        const char* what;
        Vec2 puck, after;
    };
    const Case cases[] = {
        {"on the middle line: level only", {2, 3}, {-3, 1}},
        {"beyond the middle and below", {4, -0.5f}, {-3, -0.5f}},
        {"in its half: three times as fast along", {1.5f, 3}, {0, 1}},
        {"in its half, near: straight onto it", {-3.5f, 0.2f}, {-3.5f, 0.2f}},
    };
    for (const Case& test : cases) {
        const Vec2 after = AIPaddle::FollowStep({-3, 0}, test.puck, /*fieldLimitX=*/2, /*speed=*/10, kSecond);
        EXPECT_NEAR(after.x, test.after.x, 1e-5f) << test.what;
        EXPECT_NEAR(after.y, test.after.y, 1e-5f) << test.what;
    }
}

}  // namespace
