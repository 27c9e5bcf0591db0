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

}  // namespace
}  // namespace mimsy
