/*
 * Sends a mover round two points and checks its place at chosen times. It stands still until
 * StartMovement, goes first to point A, rests there, goes on to B and then comes back.
 */
#include "minigames/kit/ObjectMovement_Control.h"

#include "support/GameTest.h"

namespace mimsy {
namespace {

class ObjectMovementTest : public GameTest {};

TEST_F(ObjectMovementTest, GoesRoundItsPointsAtItsSpeedAndRestsAtEach) {
    Spawn(R"(
children:
  A: {position: [0, 0]}
  B: {position: [2, 0]}
  Mover: {ObjectMovement_Control: {movementPoints: [A, B], movementSpeed: 4}}
  Alone: {position: [5, 5], ObjectMovement_Control: {movementPoints: [A], playOnAwake: true}}
)");
    const auto mover = Find("Mover")->GetComponent<ObjectMovement_Control>();
    Find("Mover")->SetPosition(engine::Vec2(0, 1));
    Wait(0.5f);
    EXPECT_EQ(Find("Mover")->Position().y, 1) << "it waits for StartMovement";

    mover->StartMovement();
    // Where it is after each wait: on A after a quarter of a second, resting there, then on B.
    const std::pair<float, engine::Vec2> route[] = {{0.25f, {0, 0}}, {0.4f, {0, 0}}, {0.6f, {2, 0}}, {1.1f, {0, 0}}};
    for (const auto& [seconds, place] : route) {
        // The waits add up. From (0, 1) it is 1 / 4 = 0.25 s to A; at 0.65 s it still rests there,
        // and by 1.25 s it has done the 0.5 s trip to B.
        Wait(seconds);
        EXPECT_NEAR(engine::Distance(engine::Vec2(Find("Mover")->Position()), place), 0, 0.01f) << seconds;
    }
    EXPECT_EQ(Find("Alone")->Position(), engine::Vec3(5, 5, 0)) << "a single point is no route";
}

}  // namespace
}  // namespace mimsy
