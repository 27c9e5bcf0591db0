/*
 * Feeds finger events through the simulated player in window pixels and checks the touches and
 * pointer state that later frames report. A touch is written as its id, phase and position, so one
 * string comparison covers a whole frame.
 */
#include "engine/input/Input.h"

#include "support/GameTest.h"

namespace engine {
namespace {

struct InputTest : GameTest {
    std::string NextTouches() {
        Step();
        std::string text;
        for (const Touch& touch : Input::Touches()) text += Format("{}:{}{} ", touch.id, touch.phase, touch.position);
        return text;
    }
};

TEST_F(InputTest, AFlickAndASecondTapInsideOneFrameAreSpreadOut) {
    // Window pixels count downwards and reported touches count upwards, at 1.5 times the size:
    // pixel (100, 700) becomes (100 * 1.5, (720 - 700) * 1.5) = (150, 30).
    player->Down(7, {0, 720});
    player->Move(7, {100, 700});
    player->Up(7);
    player->Down(7, {1280, 0});
    EXPECT_EQ(NextTouches(), "0:Began(0.00, 0.00) ");
    EXPECT_EQ(NextTouches(), "0:Moved(150.00, 30.00) ");
    EXPECT_EQ(NextTouches(), "0:Ended(150.00, 30.00) ");
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
    EXPECT_EQ(NextTouches(), "0:Began(1920.00, 1080.00) ");
}

TEST_F(InputTest, ASecondFingerIsNotThePointerAndLosingFocusCancelsBoth) {
    player->Down(1, {0, 720});
    Step();
    player->Down(2, {0, 0});
    EXPECT_EQ(NextTouches(), "0:Stationary(0.00, 0.00) 1:Began(0.00, 1080.00) ");
    // The second finger began in this frame, but the pointer follows the first, which was already
    // down.
    EXPECT_FALSE(Input::PointerPressed());
    InputFeed::CancelAll();
    EXPECT_EQ(NextTouches(), "0:Canceled(0.00, 0.00) 1:Canceled(0.00, 1080.00) ");
    EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, AnyFingerOnTheScreenIsHeldThoughThePointerIsUp) {
    EXPECT_FALSE(Input::AnyHeld());
    player->Down(1, {0, 720});
    Step();
    player->Down(2, {0, 0});
    Step();
    EXPECT_TRUE(Input::AnyHeld());
    player->Up(1);
    Step();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Input::AnyHeld()) << "the second finger is still down";
    player->Up(2);
    Step();
    EXPECT_FALSE(Input::AnyHeld());
}

}  // namespace
}  // namespace engine
