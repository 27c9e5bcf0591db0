#include "houses/storage/ItemStorageHandler.h"
#include "support/HouseTest.h"

using namespace engine;
using namespace mimsy;

namespace {

/// The back edge of the first room's floor, where a thing that falls from high on the wall lands.
constexpr float kAboveTheFloor = -0.85f;

struct Case {
    const char* surface;
    Vec2 surfaceAt;
    const char* alreadyThere;  ///< On the surface's middle, or nothing.
    const char* dropped;
    float offset;  ///< Along the surface, from its middle.
    bool staysOnIt;
};

const Case kCases[] = {
    {"wall_shelf", {2, 0.5f}, nullptr, "microwave", 0, true},
    {"wall_shelf", {2, 0.5f}, "apple", "microwave", 0.2f, false},
    {"wall_shelf", {2, 0.5f}, "apple", "apple", 0.5f, true},
    {"wall_shelf", {2, 0.5f}, "apple", "toaster", 0.3f, false},
    {"stool", {2, -2.2f}, nullptr, "microwave", 0, false},
    {"stool", {2, -2.2f}, nullptr, "fire_engine", 0, true},
};

void PrintTo(const Case& each, std::ostream* out) { *out << each.dropped << " onto the " << each.surface; }

/// A surface takes only what fits on it, beside what already stands there; the rest falls to the floor.
class SurfacesTest : public HouseTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EnterHouse();
        SetDesignMode(true);
    }
};

TEST_P(SurfacesTest, TakesOnlyWhatFitsAndLetsTheRestFall) {
    const Case& each = GetParam();
    const Item surface = Place(each.surface, each.surfaceAt);
    const float top = surface->GetComponent<ItemStorageHandler>()->SurfaceGroups().front().surfaces.front().yPosition;
    if (each.alreadyThere) PlaceIn(surface, each.alreadyThere, {0, top});
    const Item dropped = Place(each.dropped, {-4, -2.5f});

    Carry(*dropped, Vec2(surface->GetObject().Position()) + Vec2(each.offset, top + 0.3f));
    if (each.staysOnIt) {
        EXPECT_EQ(ContainerOf(dropped), surface);
    } else {
        EXPECT_FALSE(ContainerOf(dropped));
        EXPECT_LT(dropped->GetObject().Position().y, kAboveTheFloor) << "it falls to the floor";
    }
    ExpectHouseInOrder();
}

INSTANTIATE_TEST_SUITE_P(Props, SurfacesTest, testing::ValuesIn(kCases), [](const auto& info) {
    const Case& each = info.param;
    return std::string(each.dropped) + "_onto_" + each.surface + (each.alreadyThere ? "_beside_a_prop" : "");
});

}  // namespace
