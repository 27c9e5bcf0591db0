/*
 * Tests the timer by handing it time directly, first as a single run and then as a loop.
 */
#include "minigames/framework/Timer.h"

#include <gtest/gtest.h>

using mimsy::Timer;

TEST(TimerTest, CountsOnlyWhileRunningAndFiresOnce) {
    int fired = 0;
    Timer timer(2, [&] { ++fired; });
    timer.Update(5);
    timer.Start().Update(1.5f);
    timer.Pause();
    timer.Update(5);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(timer.Progress(), 0.75f);

    timer.Start().Update(5);
    timer.Start().Update(5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer.Progress(), 1);

    // A timer of length 0 does not call back, so the count stays at 1.
    Timer(0, [&] { ++fired; }).Start().Update(1);
    EXPECT_EQ(fired, 1);
}

TEST(TimerTest, ALoopDropsItsOvershootAndCanBeEndedByItsCallback) {
    int fired = 0;
    Timer timer(1, {}, true);
    // The callback's choice takes effect at once: 1 < 2 keeps the loop, 2 < 2 ends it.
    timer.SetOnTimerEnd([&] { timer.SetLoop(++fired < 2); });
    timer.Start().Update(10);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer.TimeRemaining(), 1);

    timer.Update(1);
    EXPECT_FALSE(timer.IsRunning());
}
