/*
 * Steps an angle between two limits at 25 degrees a second, starting from 0, and checks where each
 * step leaves it.
 */
#include "minigames/kit/Swing.h"

#include <gtest/gtest.h>

using mimsy::Swing;

TEST(SwingTest, SweepsToAndFroAndStopsAtEachLimit) {
    Swing swing(-45, 45, 25);
    // Steps in seconds, and the angle after each.
    const std::pair<float, float> steps[] = {
        {1, 25}, {1, 45}, {0.4f, 35}, {10, -45}, {0.2f, -40}, {0, -40},
    };
    for (const auto [seconds, angle] : steps) {
        // The second step would reach 50 but stops at 45; the 5 over are lost, so the next 0.4 s
        // gives 45 - 10 = 35.
        EXPECT_FLOAT_EQ(swing.Advance(seconds), angle) << "after " << seconds << " s";
        EXPECT_FLOAT_EQ(swing.Angle(), angle);
    }
}
