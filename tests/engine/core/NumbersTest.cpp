/*
 * Pins down edge cases of the number helpers, curves, text formatting and random ranges that
 * callers rely on.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Yaml.h"
#include "engine/schema/Codec.h"

namespace engine {
namespace {

TEST(Numbers, EdgesBehaveAsTheGameExpects) {
    // Halves round to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(FloorToInt(NAN), 0);
    EXPECT_EQ(Normalized(Vec2(1e-6f, 0)), Vec2());
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // A scale of zero on x has no inverse; the result maps the point to zero instead of to
    // infinity or NaN.
    EXPECT_EQ(Affine::From({1, 2}, 0, {0, 1}).Inverse().Point({3, 4}), Vec2());
    EXPECT_EQ(Format("{} {}", true, Vec3(1, 3.75f, 0)), "True (1.00, 3.75, 0.00)");

    const Curve curve = ParseCurve(ParseYaml("[[0, 0], [1, 2], [2, 2, 0], [3, 0, 0]]", "curve"));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    // A straight line would give exactly 1.5 here. The third number, 0, flattens the curve at both
    // keys and keeps it higher.
    EXPECT_GT(curve.Evaluate(2.25f), 1.5f);
    EXPECT_EQ(curve.Evaluate(9), 0);
}

TEST(Numbers, IntegerRangesExcludeTheirTopAndFloatRangesMayBeReversed) {
    RandomStream random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-1, 2));
        EXPECT_THAT(random.Range(5.0f, 3.0f), testing::FloatNear(4, 1));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range returns its bottom.
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
