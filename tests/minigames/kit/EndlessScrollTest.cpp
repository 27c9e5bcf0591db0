/*
 * Runs rows of tiles frame by frame and checks that they move as an endless band. A tile that has
 * gone one spacing past the first place comes back at the other end, so the gaps between
 * neighbours must stay the same in every frame. The tiles' own placing sets the spacing and the
 * order, and a row that does not fit the direction is refused while it is spawned.
 */
#include "minigames/kit/EndlessScroll.h"

#include <algorithm>

#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;

class EndlessScrollTest : public GameTest {};

TEST_F(EndlessScrollTest, TwoTilesFallOneAboveTheOtherForEver) {
    const auto scroll = Spawn(R"(
EndlessScroll: {_tiles: [Near, Far], _speed: 6}
children:
  Near: {position: [0, 0]}
  Far: {position: [3, 4]}
)")
                            ->GetComponent<EndlessScroll>();
    // This Step is the scroll's spacing between tiles, from y 0 to y 4, and not the fixture's Step
    // that runs a frame.
    EXPECT_FLOAT_EQ(scroll->Step(), 4);
    float lowest = 0;
    float highest = 0;
    int comebacks = 0;
    float nearBefore = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        const Vec3 near = Find("Near")->LocalPosition();
        const Vec3 far = Find("Far")->LocalPosition();
        ASSERT_NEAR(std::abs(near.y - far.y), 4, 1e-3f) << "no gap, no overlap, at frame " << frame;
        ASSERT_EQ(near.x, 0) << "only the height changes";
        ASSERT_EQ(far.x, 3);
        lowest = std::min({lowest, near.y, far.y});
        highest = std::max({highest, near.y, far.y});
        // Near falls in every frame but those in which it is put back on top, after 4 and after 12
        // units; the next would be at 20, beyond the 18 run here.
        if (near.y > nearBefore) ++comebacks;
        nearBefore = near.y;
    }
    // Three seconds at 6 a second is 18 units: the near tile has gone the round of 8 twice.
    EXPECT_EQ(comebacks, 2);
    // A frame moves the tiles 6 / 60 = 0.1, so a tile may reach about -4.1 before it comes back.
    EXPECT_GE(lowest, -4.11f) << "none sinks more than a step below where the first began";
    EXPECT_LE(highest, 4.01f);
}

TEST_F(EndlessScrollTest, ARowOfThreeGoesAnyWayGiven) {
    Spawn(R"(
EndlessScroll: {_tiles: [A, B, C], _speed: 10, _direction: [-2, 0]}
children:
  A: {position: [0, 1]}
  B: {position: [5, 1]}
  C: {position: [10, 1]}
)");
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        std::vector<float> xs;
        for (const char* name : {"A", "B", "C"}) {
            const Vec3 at = Find(name)->LocalPosition();
            ASSERT_EQ(at.y, 1);
            xs.push_back(at.x);
        }
        // The tiles change places as they come round, so they are sorted before neighbours are
        // compared.
        std::ranges::sort(xs);
        ASSERT_NEAR(xs[1] - xs[0], 5, 1e-3f) << frame;
        ASSERT_NEAR(xs[2] - xs[1], 5, 1e-3f) << frame;
        ASSERT_GE(xs[0], -5.01f) << frame;
    }
}

TEST_F(EndlessScrollTest, TilesThatDoNotStandInARowAreAFaultOfTheContent) {
    const char* const kCases[] = {
        "EndlessScroll: {_tiles: [A]}\nchildren: {A: {}}",
        "EndlessScroll: {_tiles: [A, B]}\nchildren: {A: {}, B: {position: [0, -2]}}",
        "EndlessScroll: {_tiles: [A, B]}\nchildren: {A: {}, B: {position: [3, 0]}}",
        "EndlessScroll: {_tiles: [A, B], _direction: [0, 0]}\nchildren: {A: {}, B: {position: [0, 2]}}",
    };
    // In order: a single tile, a second tile on the wrong side of the first for the default fall,
    // one beside it, and a direction of no length.
    for (const char* yaml : kCases) EXPECT_THROW(Spawn(yaml), ContentError) << yaml;
}

}  // namespace
}  // namespace mimsy
