#include "minigames/kit/PullToAim.h"

#include <gtest/gtest.h>

using engine::Vec2;
using mimsy::PullToAim;

namespace {

struct Frame {
    bool mayBegin;
    PullToAim::Pointer pointer;
    bool began, pulling, released;
    Vec2 aim;
};

TEST(PullToAimTest, AimsAgainstThePullUpToItsLimitFromPressToRelease) {
    PullToAim pull(2);
    const Frame frames[] = {
        {false, {{0, 0}, true, false}, false, false, false, {0, 0}},   // a press while it may not begin
        {true, {{1, 1}, false, false}, false, false, false, {0, 0}},   // held on, but it began too early
        {true, {{1, 1}, false, true}, false, false, false, {0, 0}},    // and let go
        {true, {{1, 1}, true, false}, true, true, false, {0, 0}},      // a press begins a pull
        {false, {{1, 0}, false, false}, false, true, false, {0, 1}},   // which goes on whatever mayBegin says
        {false, {{1, -4}, false, false}, false, true, false, {0, 2}},  // no longer than its limit
        {false, {{0, 1}, false, true}, false, true, true, {1, 0}},     // let go: the last aim is still there
        {false, {{0, 1}, false, false}, false, false, false, {0, 0}},  // and gone in the next frame
        {true, {{3, 3}, true, true}, true, true, true, {0, 0}},        // a tap is a pull of nothing, let go at once
    };
    for (int index = 0; const Frame& frame : frames) {
        pull.Track(frame.mayBegin, frame.pointer);
        EXPECT_EQ(pull.JustBegan(), frame.began) << "frame " << index;
        EXPECT_EQ(pull.IsPulling(), frame.pulling) << "frame " << index;
        EXPECT_EQ(pull.JustReleased(), frame.released) << "frame " << index;
        EXPECT_NEAR(glm::distance(pull.Aim(), frame.aim), 0, 1e-5f) << "frame " << index;
        ++index;
    }
}

}  // namespace
