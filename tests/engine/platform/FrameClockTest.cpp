/*
 * Checks how many game frames the clock grants for the real time that passes.
 */
#include "engine/platform/FrameClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Duration = FrameClock::Duration;

TEST(FrameClockTest, TheGameRunsAtSixtyFramesASecondOnAnyDisplay) {
    for (const int hertz : {24, 30, 60, 75, 144}) {
        FrameClock clock;
        int frames = 0;
        // Ten seconds must give about 600 frames, whether an advance has to grant several, as at
        // 24 hertz, or often none, as at 144.
        for (int i = 0; i < 10 * hertz; ++i) frames += clock.Advance(Duration(1.0 / hertz));
        EXPECT_NEAR(frames, 600, 2) << hertz;
    }
}

TEST(FrameClockTest, JitterGivesOneFrameEachTime) {
    FrameClock clock;
    clock.Advance(Duration::zero());
    for (int i = 0; i < 100; ++i) ASSERT_EQ(clock.Advance(Duration(1.0 / 60 + (i % 2 ? 0.002 : -0.002))), 1);
}

TEST(FrameClockTest, AStallIsNotCaughtUp) {
    FrameClock clock;
    EXPECT_EQ(clock.Advance(Duration(30)), FrameClock::kMostFramesAtOnce);
    // The rest of the stall is dropped, not owed to later calls.
    EXPECT_EQ(clock.Advance(Duration::zero()), 0);
    EXPECT_GT(clock.UntilNextFrame(), Duration::zero());
}

}  // namespace
}  // namespace engine
