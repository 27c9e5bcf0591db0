/*
 * Feeds finger positions to a stroke and checks which of them become points and how much ink they
 * cost. Begin starts a fresh list of points, Extend adds to it only while a stroke is being drawn,
 * and End closes it. Ink is spent by length and carries over from stroke to stroke until Refill.
 */
#include "minigames/kit/InkStroke.h"

#include <gmock/gmock.h>

using engine::Vec2;
using mimsy::InkStroke;
using testing::ElementsAre;

namespace {

TEST(InkStrokeTest, TakesAPointAtEachStepAndTheLastOneAtTheEnd) {
    InkStroke stroke(0.5f);
    EXPECT_FALSE(stroke.Extend({1, 0})) << "before a stroke has begun";
    stroke.Begin({0, 0});
    // A point is taken only when it is more than 0.5 from the last one taken: exactly 0.5 is
    // refused, and (1, 0) is only 0.4 from (0.6, 0).
    const std::pair<Vec2, bool> moves[] = {{{0.3f, 0}, false}, {{0.5f, 0}, false}, {{0.6f, 0}, true}, {{1, 0}, false}};
    for (const auto& [finger, taken] : moves) EXPECT_EQ(stroke.Extend(finger), taken) << finger.x;
    stroke.End({1.1f, 0});
    EXPECT_THAT(stroke.Points(), ElementsAre(Vec2(0, 0), Vec2(0.6f, 0), Vec2(1.1f, 0)));
    EXPECT_FALSE(stroke.IsDrawing());
    EXPECT_FALSE(stroke.Extend({5, 0})) << "after the end";
}

TEST(InkStrokeTest, StrokesShareTheirInkAndTheLastStepReachesAsFarAsItGoes) {
    InkStroke stroke(0.1f, /*ink=*/3);
    stroke.Begin({0, 0});
    stroke.Extend({0, 2});
    stroke.End({0, 2});
    EXPECT_FLOAT_EQ(stroke.InkLeft(), 1);

    stroke.Begin({5, 0});
    // One unit of ink is left for a move of four, so the point is cut short at (6, 0) and still
    // counts as taken.
    EXPECT_TRUE(stroke.Extend({9, 0}));
    EXPECT_THAT(stroke.Points(), ElementsAre(Vec2(5, 0), Vec2(6, 0)));
    EXPECT_TRUE(stroke.IsDry());
    EXPECT_FALSE(stroke.Extend({5, 5}));
    stroke.End({5, 5});
    EXPECT_EQ(stroke.Points().size(), 2) << "a dry stroke takes no end point";

    stroke.Refill();
    stroke.Begin({0, 0});
    EXPECT_TRUE(stroke.Extend({0, 2.5f}));
    EXPECT_FLOAT_EQ(stroke.InkLeft(), 0.5f);
}

TEST(InkStrokeTest, AClearedStrokeHoldsNoPointsAndTakesNoneUntilTheNextBegins) {
    InkStroke stroke(0.1f);
    stroke.Begin({0, 0});
    stroke.Extend({1, 0});
    stroke.Clear();
    EXPECT_THAT(stroke.Points(), testing::IsEmpty());
    EXPECT_FALSE(stroke.IsDrawing());
    EXPECT_FALSE(stroke.Extend({2, 0}));
    stroke.End({3, 0});
    EXPECT_THAT(stroke.Points(), testing::IsEmpty()) << "an end without a stroke adds nothing";

    stroke.Begin({5, 0});
    stroke.Extend({6, 0});
    EXPECT_THAT(stroke.Points(), ElementsAre(Vec2(5, 0), Vec2(6, 0)));
}

}  // namespace
