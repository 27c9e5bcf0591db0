#include "minigames/kit/FloatingMovement.h"

#include "support/GameTest.h"

namespace mimsy {
namespace {

class FloatingMovementTest : public GameTest {
protected:
    /// The farthest that it strays from where it was placed, over so many frames, and the widest that it turns.
    std::pair<Vec2, float> Reach(const Object& object, Vec2 home, int frames) {
        Vec2 most;
        float turn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            const Vec2 offset = Vec2(object.LocalPosition()) - home;
            most = {std::max(most.x, std::abs(offset.x)), std::max(most.y, std::abs(offset.y))};
            // Read from 0 to 360: a turn to the right is just under 360.
            const float angle = object.LocalAngle();
            turn = std::max(turn, std::abs(angle > 180 ? angle - 360 : angle));
        }
        return {most, turn};
    }
};

TEST_F(FloatingMovementTest, DriftsWithinItsAmplitudesAboutWhereItWasPlaced) {
    const auto balloon = Spawn(R"(
position: [2, 1]
FloatingMovement: {_xMinAmplitude: 0.2, _xMaxAmplitude: 0.3, _yMinAmplitude: 0.1, _yMaxAmplitude: 0.1,
                   _xSpeed: 0.1, _ySpeed: 0.1, _canRotate: true, _maxRotation: 10, _rotationSpeed: 2}
)");
    // About two whole swings at 0.1 radians a frame.
    const auto [most, turn] = Reach(*balloon, {2, 1}, 130);
    EXPECT_GT(most.x, 0.19f) << "it swings at least as far as its least amplitude";
    EXPECT_LE(most.x, 0.3f + 1e-4f);
    EXPECT_NEAR(most.y, 0.1f, 0.005f);
    EXPECT_GT(turn, 0.5f) << "it sways";
    EXPECT_LE(turn, 10 + 1e-3f);
}

TEST_F(FloatingMovementTest, StandsStillUntilEnabledAndThenDriftsFromWhereItIsNow) {
    const auto balloon = Spawn(R"(
position: [0, 0]
FloatingMovement: {Enabled: false, _xMinAmplitude: 0.2, _xMaxAmplitude: 0.2, _xSpeed: 0.1, _ySpeed: 0.1}
)");
    EXPECT_EQ(Reach(*balloon, {0, 0}, 60).first, Vec2(0, 0)) << "not while disabled";
    EXPECT_EQ(balloon->LocalAngle(), 0) << "and it never turns unless it may";

    balloon->SetLocalPosition(Vec2(-3, 2));
    balloon->GetComponent<FloatingMovement>()->Enable();
    const auto [most, turn] = Reach(*balloon, {-3, 2}, 130);
    EXPECT_NEAR(most.x, 0.2f, 0.005f) << "about its new place";
    EXPECT_EQ(turn, 0);
}

}  // namespace
}  // namespace mimsy
