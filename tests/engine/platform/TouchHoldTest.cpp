/*
 * Checks that a held finger moves the pointer only after leaving a small tolerance round the point
 * where it went down.
 */
#include "engine/platform/TouchHold.h"

#include "engine/input/Input.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using TouchHoldTest = GameTest;

TEST_F(TouchHoldTest, ATremblingFingerStaysStillUntilItMovesOnPurpose) {
    TouchHold hold;
    const auto moveTo = [&](Vec2 position) {
        hold.Move(7, position, 5);
        Step();
        return Input::PointerPosition();
    };
    hold.Down(7, {100, 100});
    Step();
    // About 3.6 from the start, within the tolerance of 5; the next move, 10 away, breaks free.
    EXPECT_EQ(moveTo({103, 98}), Vec2(100, 100));
    EXPECT_EQ(moveTo({110, 100}), Vec2(110, 100));
    EXPECT_EQ(moveTo({101, 100}), Vec2(101, 100)) << "once free, it stays free";
}

}  // namespace
}  // namespace engine
