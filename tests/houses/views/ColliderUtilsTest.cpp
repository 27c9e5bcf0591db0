/*
 * Checks the two helpers that turn geometry into collider shapes: TraceOutline, which follows the
 * borders of a triangle mesh, and ConvexHull. Outlines are compared point by point, so where a
 * path starts and which way it runs matter too.
 */
#include "houses/views/ColliderUtils.h"

#include <gmock/gmock.h>

namespace mimsy {
namespace {

using engine::Points;

TEST(ColliderUtilsTest, TracesTheBordersOfAMesh) {
    struct Case {
        const char* name;
        Points vertices;
        std::vector<int> indices;
        std::vector<Points> expected;
    };
    const Points square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // In the quad both triangles share the diagonal 0-2, so it is no border. The seam doubles two
    // corners, one of them 0.000002 off, and they must count as one. In the closed surface each
    // edge has two triangles, which leaves no border; the hull is expected instead, without (0.5,
    // 0.5), which lies inside it.
    const Case cases[] = {
        {"nothing", square, {}, {}},
        {"a quad", square, {0, 1, 2, 0, 2, 3}, {square}},
        {"a seam", {{0, 0}, {1, 0}, {1, 1}, {0.000002f, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 3, 4, 5}, {square}},
        {"a point on a side", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 4, 1, 2, 3, 1, 3, 4}, {square}},
        {"two islands",
         {{0, 0}, {1, 0}, {0, 1}, {5, 0}, {6, 0}, {5, 1}},
         {0, 1, 2, 3, 4, 5},
         {{{0, 0}, {1, 0}, {0, 1}}, {{5, 0}, {6, 0}, {5, 1}}}},
        {"a closed surface",
         {{0, 2}, {0.5f, 0.5f}, {2, 0}, {0, 0}},
         {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2},
         {{{0, 0}, {2, 0}, {0, 2}}}},
        {"a line", {{0, 0}, {1, 0}}, {0, 1, 1}, {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ColliderUtils::TraceOutline(each.vertices, each.indices), each.expected) << each.name;
    }
}

TEST(ColliderUtilsTest, AHullOfNearlyStraightPointsEndsAndHoldsThemAll) {
    // Rounding can make three almost collinear points turn either way; a hull walked until it came home could then
    // circle for ever. This one sorts the points once and walks each half once.
    Points points;
    for (int i = 0; i < 200; ++i) {
        const float x = 0.01f * static_cast<float>(i);
        // (i % 3) - 1 gives -1, 0 or 1, so these points lie up to 1e-7 to either side of the line.
        points.push_back({x, 0.3f * x + ((i % 3) - 1) * 1e-7f});
        points.push_back({x, 0.3f * x});
    }
    const Points hull = ColliderUtils::ConvexHull(points);
    ASSERT_GE(hull.size(), 2u);
    EXPECT_LE(hull.size(), points.size());
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const engine::Vec2 side = hull[(i + 1) % hull.size()] - hull[i];
        for (const engine::Vec2& point : points) {
            EXPECT_GE(engine::Cross(side, point - hull[i]), -1e-5f) << "a point lies outside the hull";
        }
    }
    EXPECT_EQ(ColliderUtils::ConvexHull({{0, 0}, {1, 1}, {2, 2}, {1, 1}}).size(), 2u) << "a line is its two ends";
}

}  // namespace
}  // namespace mimsy
