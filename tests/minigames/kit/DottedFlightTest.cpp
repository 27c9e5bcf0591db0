/*
 * Checks the two steps that make a dotted flight path: FlightPoints samples the fall of a body at
 * even times, and DotsAlong lays dots at even distances along any chain of points. Both are
 * compared with values worked out by hand, to within 1e-4.
 */
#include "minigames/kit/DottedFlight.h"

#include <gtest/gtest.h>

using engine::Vec2;
using mimsy::DotsAlong;
using mimsy::FlightPoints;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST(DottedFlightTest, FlightPointsFollowTheFallOfABodyWithoutDrag) {
    // The time step is seconds / count, here 2 / 4 = 0.5, so the last sample is at 1.5 s and the
    // end of the flight at 2 s is not among the points.
    const std::vector<Vec2> points = FlightPoints({1, 2}, {4, 6}, {0, -10}, /*seconds=*/2, /*count=*/4);
    ASSERT_EQ(points.size(), 4);
    // Half a second apart, from the start: x = 1 + 4t, y = 2 + 6t - 5t^2.
    const Vec2 expected[] = {{1, 2}, {3, 3.75f}, {5, 3}, {7, -0.25f}};
    for (std::size_t index = 0; index < 4; ++index) ExpectNear(points[index], expected[index], std::to_string(index));
    EXPECT_TRUE(FlightPoints({0, 0}, {1, 1}, {0, -10}, 2, 0).empty());
}

TEST(DottedFlightTest, DotsLieEvenlyAlongThePathWhateverItsPoints) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;
        float spacing;
        int maxDots;
        std::vector<Vec2> dots;
    };
    const Case cases[] = {
        {"nothing to show", {}, 1, 5, {}},
        {"one point", {{2, 2}}, 1, 5, {{2, 2}}},
        {"a dot at each spacing along one segment", {{0, 0}, {3, 0}}, 1, 10, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"spacing carried round a corner",
         {{0, 0}, {1.5f, 0}, {1.5f, 2}},
         1,
         10,
         {{0, 0}, {1, 0}, {1.5f, 0.5f}, {1.5f, 1.5f}}},
        {"many short steps give the same dots",
         {{0, 0}, {0.4f, 0}, {0.8f, 0}, {1.2f, 0}, {1.6f, 0}, {2.0f, 0}},
         1,
         10,
         {{0, 0}, {1, 0}, {2, 0}}},
        {"no more than the limit", {{0, 0}, {10, 0}}, 1, 3, {{0, 0}, {1, 0}, {2, 0}}},
    };
    // In the corner case the path is 3.5 long. The dot at distance 2 lies 0.5 up the second leg,
    // at (1.5, 0.5), and the half unit left after the dot at 3 gets none.
    for (const Case& test : cases) {
        const std::vector<Vec2> dots = DotsAlong(test.path, test.spacing, test.maxDots);
        ASSERT_EQ(dots.size(), test.dots.size()) << test.what;
        for (std::size_t index = 0; index < dots.size(); ++index) ExpectNear(dots[index], test.dots[index], test.what);
    }
}

}  // namespace
