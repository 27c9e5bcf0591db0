/*
 * Checks the geometry of Figure and the cutting of outlines into convex pieces, with no game
 * running. The figure tests share one concave shape with a separate second path. The scribble test
 * takes Figure::Contains as its measure for the pieces.
 */
#include "engine/physics/Figure.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/ConvexPieces.h"

namespace engine {
namespace {

// The cup has walls over x from 0 to 1 and from 2 to 3, a floor up to y = 1, and an open hollow
// between the walls above it.
const Points kCup{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
const Figure kCupAndSaucer = Figure::Polygon({kCup, {{5, 0}, {6, 0}, {6, 1}}});

TEST(Figure, ContainsItsPathsAndEdgesButNotItsHollows) {
    // (3, 3) is a corner and (1.5, 1) lies on the hollow's floor, so the outline itself counts as
    // inside. The closest point to a contained point is that point.
    for (const Vec2& inside : {Vec2(0.5f, 2), Vec2(3, 3), Vec2(1.5f, 1), Vec2(5.9f, 0.2f)}) {
        EXPECT_TRUE(kCupAndSaucer.Contains(inside)) << inside.x;
        EXPECT_EQ(kCupAndSaucer.ClosestPoint(inside), inside);
    }
    EXPECT_FALSE(kCupAndSaucer.Contains({1.5f, 2}));
    EXPECT_FALSE(kCupAndSaucer.Contains({4, 0}));
    // The right wall is 0.25 away and the left one 0.75.
    EXPECT_EQ(kCupAndSaucer.ClosestPoint({1.75f, 2}), Vec2(2, 2));
    EXPECT_EQ(Figure::Circle({1, 1}, 2).ClosestPoint({1, 9}), Vec2(1, 3));
}

TEST(Figure, OverlapsFollowTheTrueOutline) {
    // The hollow's middle is 0.5 from either wall, so a circle of 0.4 fits and one of 0.6 does
    // not. A box wholly inside or all round crosses no outline, yet must count as an overlap.
    const struct {
        const char* what;
        Figure other;
        bool overlaps;
    } cases[] = {
        {"circle in the hollow", Figure::Circle({1.5f, 2}, 0.4f), false},
        {"circle that reaches the wall", Figure::Circle({1.5f, 2}, 0.6f), true},
        {"box wholly inside", Figure::Box({{0.2f, 0.2f}, {0.4f, 0.4f}}), true},
        {"box all round", Figure::Box({{-9, -9}, {9, 9}}), true},
        {"box that only touches", Figure::Box({{3, 0}, {4, 1}}), true},
        {"edge across, ends outside", Figure::Stroke({{-1, 2}, {4, 2}}, 0), true},
        {"open edge round it", Figure::Stroke({{-1, 4}, {-1, -1}, {7, -1}, {7, 4}}, 0), false},
        {"nothing", Figure(), false},
    };
    for (const auto& [what, other, overlaps] : cases) {
        EXPECT_EQ(kCupAndSaucer.Overlaps(other), overlaps) << what;
        EXPECT_EQ(other.Overlaps(kCupAndSaucer), overlaps) << what;
    }
}

TEST(Figure, RaysStopAtTheFirstSurface) {
    const Vec2 down{0, -1};
    // The ray passes between the walls and lands on the hollow's floor at y = 1, which is 4 below
    // its start. A reach of 3.9 therefore finds nothing.
    EXPECT_FLOAT_EQ(kCupAndSaucer.CastRay({1.5f, 5}, down, 99)->distance, 4);
    EXPECT_EQ(kCupAndSaucer.CastRay({1.5f, 5}, down, 99)->normal, Vec2(0, 1));
    EXPECT_EQ(kCupAndSaucer.CastRay({0.5f, 2}, down, 99)->distance, 0);
    EXPECT_FALSE(kCupAndSaucer.CastRay({1.5f, 5}, down, 3.9f));
    EXPECT_FALSE(kCupAndSaucer.CastRay({1.5f, -1}, down, 99));

    const Figure capsule = Figure::Stroke({{0, 0}, {2, 0}}, 0.5f);
    EXPECT_FLOAT_EQ(capsule.CastRay({1, 2}, down, 99)->distance, 1.5f);
    // At 0.3 beyond the end point, the round cap is sqrt(0.25 - 0.09) = 0.4 high, which leaves 2 -
    // 0.4 = 1.6.
    EXPECT_FLOAT_EQ(capsule.CastRay({2.3f, 2}, down, 99)->distance, 1.6f);
}

TEST(ConvexPieces, CoverAnyScribbleExactlyOnce) {
    RandomStream random;
    for (int round = 0; round < 60; ++round) {
        Points scribble = round == 0 ? kCup : Points(3 + round / 3);
        // Whole numbers give repeated points, upright edges and edges that lie on each other.
        for (Vec2& point : scribble) {
            if (round > 0)
                point = round % 2 ? Vec2(random.Range(0, 4), random.Range(0, 4))
                                  : Vec2(random.Value(), random.Value()) * 3.0f;
        }
        const Figure whole = Figure::Polygon({scribble});
        const std::vector<Points> pieces = physics::ConvexPieces(scribble);
        for (const Points& piece : pieces) ASSERT_LE(piece.size(), physics::kMaxPieceCorners);

        int wrong = 0;
        for (int sample = 0; sample < 200; ++sample) {
            const Vec2 point = Vec2(random.Value(), random.Value()) * 3.0f;
            const auto covers = [&](const Points& piece) { return Figure::Polygon({piece}).Contains(point); };
            // A point inside the outline must lie in exactly one piece and a point outside in
            // none, so gaps and overlapping pieces both count as wrong.
            wrong += std::ranges::count_if(pieces, covers) != (whole.Contains(point) ? 1 : 0);
        }
        EXPECT_LE(wrong, 5) << "only slivers may be missing, in round " << round;
    }
}

}  // namespace
}  // namespace engine
