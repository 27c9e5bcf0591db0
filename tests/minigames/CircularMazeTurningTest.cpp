/*
 * Checks the turning of a round maze as plain arithmetic: one function makes an angle from a point
 * and a centre, another makes a limited speed from two angles and a time step.
 */
#include <gtest/gtest.h>

#include "minigames/circular_maze/CircularMazeModel.h"

using engine::Vec2;
using mimsy::CircularMazeModel;

namespace {

constexpr float kStep = 0.02f;

TEST(CircularMazeTurningTest, AnglesGoClockwiseFromStraightUp) {
    const Vec2 centre{1, -1};
    EXPECT_NEAR(CircularMazeModel::AngleAround(centre, centre + Vec2(0, 2)), 0, 1e-4f);
    EXPECT_NEAR(CircularMazeModel::AngleAround(centre, centre + Vec2(3, 0)), 90, 1e-4f);
    EXPECT_NEAR(CircularMazeModel::AngleAround(centre, centre + Vec2(-1, 0)), -90, 1e-4f);
    // Straight down may come out as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(CircularMazeModel::AngleAround(centre, centre + Vec2(0, -1))), 180, 1e-4f);
}

/// The maze's angle as `_startAngle - (finger - 180)` makes it: the finger's own angle, turned the other way.
TEST(CircularMazeTurningTest, TheMazeFollowsTheFingerAtMostAtTheLimit) {
    struct Case {
        const char* what;
        float oldAngle, currentAngle, speed;
    };
    // Two degrees in a step of 0.02 give 100. From -179 to 179 the plain difference is 358, but
    // the short way is -2, hence -100; from 0 to -40 would be -2000, which the limit cuts.
    const Case cases[] = {
        {"the finger goes clockwise, and so does the maze", 0, -2, -100},
        {"and back", -2, 0, 100},
        {"crossing straight down clockwise is a short turn", -179, 179, -100},
        {"and so it is anticlockwise", 179, -179, 100},
        {"a fast swipe is held to the limit", 0, -40, -CircularMazeModel::kMaxTurnSpeed},
        {"the other way too", 0, 40, CircularMazeModel::kMaxTurnSpeed},
        {"a fast swipe across straight down as well", -170, 170, -CircularMazeModel::kMaxTurnSpeed},
        {"a finger that stays still stops it", 33, 33, 0},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(CircularMazeModel::TurnSpeed(test.oldAngle, test.currentAngle, kStep), test.speed, 1e-2f)
            << test.what;
    }
}

TEST(CircularMazeTurningTest, NoMazeIsLost) {
    // A model just made, with nothing played, already counts as won.
    const CircularMazeModel model;
    EXPECT_TRUE(model.CheckWinCondition());
}

}  // namespace
