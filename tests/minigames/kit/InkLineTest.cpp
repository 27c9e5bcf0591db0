/*
 * Draws lines of ink and probes the physics world around them to find where they are solid. Show
 * gives a line its points, and MakeSolid turns on the collision, which then follows the points of
 * any later Show. The solid band is the drawn width times solidShare. Each test steps a frame
 * between a change and its probe.
 */
#include "minigames/kit/InkLine.h"

#include "engine/effects/Polyline.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using engine::Vec2;
namespace physics = engine::physics;

class InkLineTest : public GameTest {
protected:
    /// A line of ink 0.2 wide, at the origin of the world as a game makes one.
    Ref<InkLine> MakeLine(const std::string& share = "1") {
        return Spawn("{InkLine: {solidShare: " + share + "}, Polyline: {width: 0.2}, EdgeCollider: {}}")
            ->GetComponent<InkLine>();
    }

    // This finds any collider at the point, not just the line under test, so a test must not leave
    // another line nearby.
    static bool IsSolidAt(Vec2 point) { return !physics::AtPoint(point).empty(); }
};

TEST_F(InkLineTest, ItIsSeenAsItIsDrawnAndSolidOnlyOnceMadeSo) {
    const Ref<InkLine> line = MakeLine();
    line->Show({{0, 0}, {1, 0}, {2, 0}});
    Step();
    EXPECT_EQ(line->GetObject().GetComponent<engine::Polyline>()->Points().size(), 3);
    EXPECT_FALSE(IsSolidAt({1, 0})) << "a line being drawn stops nothing";

    line->MakeSolid();
    Step();
    EXPECT_TRUE(IsSolidAt({1, 0}));
    line->Show({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    Step();
    // The first three points ended at x = 2, so only the segment added later can be solid at 2.5.
    EXPECT_TRUE(IsSolidAt({2.5f, 0})) << "a solid line is solid along the points it takes later";
}

TEST_F(InkLineTest, ALineOfOnePointStopsNothing) {
    const Ref<InkLine> line = MakeLine();
    line->Show({{1, 1}});
    line->MakeSolid();
    Step();
    EXPECT_FALSE(IsSolidAt({1, 1}));
    line->Show({{1, 1}, {2, 1}});
    Step();
    EXPECT_TRUE(IsSolidAt({1.5f, 1})) << "and is solid with its second";
}

TEST_F(InkLineTest, ItIsAsThickWhicheverWayItRuns) {
    struct Case {
        const char* share;
        float halfWidth;
    };
    const Vec2 centre{4, 2};
    // The ink is 0.2 wide: a share of 1 makes it solid 0.1 to each side of the middle, and a share
    // of 0.5 makes it 0.05.
    for (const auto& [share, halfWidth] : {Case{"1", 0.1f}, Case{"0.5", 0.05f}}) {
        for (const Vec2& direction : {Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, -1}, Vec2{-2, 1}}) {
            const Ref<InkLine> line = MakeLine(share);
            const Vec2 along = engine::Normalized(direction);
            line->Show({centre - along * 1.5f, centre, centre + along * 1.5f});
            line->MakeSolid();
            Step();
            const Vec2 across{-along.y, along.x};
            for (const float side : {1.0f, -1.0f}) {
                // Probes at 0.9 and 1.1 of the half width hold the edge of the band to within a
                // tenth, on both sides and for slanting lines too.
                EXPECT_TRUE(IsSolidAt(centre + across * (side * halfWidth * 0.9f)))
                    << share << " along " << direction.x << "," << direction.y;
                EXPECT_FALSE(IsSolidAt(centre + across * (side * halfWidth * 1.1f)))
                    << share << " along " << direction.x << "," << direction.y;
            }
            EXPECT_FALSE(IsSolidAt(centre + along * (1.5f + halfWidth * 1.1f))) << "its ends are round";
            // The next line runs through the same centre, so this one has to be gone before it is
            // probed.
            line->GetObject().Destroy();
            Step();
        }
    }
}

TEST_F(InkLineTest, ASolidBandWiderThanItsInkIsAFaultOfTheContent) {
    // The share must be above 0 and no more than 1; both bad values are refused while the line is
    // spawned.
    for (const std::string share : {"0", "1.5"}) {
        EXPECT_THROW(MakeLine(share), engine::ContentError) << share;
    }
}

}  // namespace
}  // namespace mimsy
