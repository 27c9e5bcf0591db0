/*
 * Checks collider queries, shapes taken from pictures, and the routing of presses. Query results
 * are written as joined object names, so one string shows both which colliders were found and in
 * what order. PressLog does the same for press callbacks.
 */
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Queries.h"
#include "engine/render/Sprite.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using ColliderTest = GameTest;

std::string Names(const std::vector<Ref<Collider>>& colliders) {
    std::string names;
    for (const Ref<Collider>& collider : colliders) names += collider->GetObject().Name();
    return names;
}

// On the line x = 0, A covers y from -1 to 1, B from 0 to 2 and C from 4.5 to 5.5, so A and B
// overlap and C stands apart.
const std::string kThree = R"(
children:
  A: {layer: Floor, BoxCollider: {size: [10, 2]}}
  B: {position: [0, 1], CircleCollider: {radius: 1, trigger: true}}
  C: {position: [0, 5], CapsuleCollider: {size: [4, 1]}}
)";

TEST_F(ColliderTest, QueriesFilterAndKeepTheirOrder) {
    Spawn(kThree);
    const Ref<Object> floor = Find("A");
    floor->SetActive(false);
    // The point lies in both A and B, so A is missing only because its object is inactive.
    EXPECT_EQ(Names(physics::AtPoint({0, 0.5f})), "B");
    floor->SetActive(true);
    EXPECT_EQ(Names(physics::InCircle({0, 3}, 2.5f)), "ABC");
    EXPECT_EQ(Names(physics::InCircle({0, 3}, 2.5f, {.triggers = false})), "AC");
    EXPECT_EQ(Names(physics::InBox({{-9, -9}, {9, 9}}, {.layers = {"Floor"}})), "A");
    EXPECT_EQ(Names(physics::Overlapping(*floor->GetComponent<Collider>())), "B");

    std::vector<float> distances;
    // The ray starts inside C, which gives 0, then meets B's top at 2 and A's top at 1. Distances
    // are in world units although the direction has length 2.
    for (const physics::RayHit& hit : physics::CastRayAll({0, 5}, {0, -2})) distances.push_back(hit.distance);
    EXPECT_THAT(distances, ElementsAre(0, 3, 4));
}

TEST_F(ColliderTest, QueriesFollowTransformsAndShapesAtOnce) {
    const Ref<Object> root = Spawn(kThree);
    EXPECT_EQ(Names(physics::AtPoint({1.9f, 5})), "C");
    root->SetPosition(Vec2(50, 0));
    root->SetAngle(90);
    // The quarter turn takes (1.9, 5) to (-5, 1.9), and the move by 50 makes that (45, 1.9). No
    // step runs in between.
    EXPECT_EQ(Names(physics::AtPoint({45, 1.9f})), "C");

    root->SetLocalScale(0.0f);
    // At scale zero the colliders cannot be found, yet the mirrored scale below brings all three
    // back.
    EXPECT_EQ(Names(physics::InCircle({50, 0}, 20)), "");
    root->SetLocalScale(Vec3(-1, 1, 0));
    EXPECT_EQ(Names(physics::InCircle({50, 0}, 20)), "ABC");

    Find("B")->GetComponent<CircleCollider>()->SetRadius(30);
    EXPECT_EQ(Names(physics::AtPoint({50, 25})), "B");
    root->Destroy();
    Step();
    EXPECT_EQ(Names(physics::AtPoint({50, 25})), "");
}

TEST_F(ColliderTest, ShapesDefaultToThePictureEvenWhenBornAtScaleZero) {
    const Ref<Object> banana = Spawn(R"(
scale: 0
PolygonCollider: {}
PolygonCollider#roomy: {minSize: 3}
BoxCollider: {fit: Footprint}
children:
  Picture: {position: [10, 0], SpriteRenderer: icons/banana}
)");
    // These steps pass at scale zero, so the shapes must still come out right once the scale
    // becomes 1.
    Step(2);
    banana->SetLocalScale(1.0f);
    const auto colliders = banana->GetComponents<Collider>();
    EXPECT_NEAR(colliders[0]->Bounds().Center().x, 10, 0.1f);
    EXPECT_FALSE(colliders[0]->Contains({9.7f, 0.3f})) << "the hollow of the banana";
    EXPECT_NEAR(colliders[1]->Bounds().Height(), 3, 1e-4f);
    EXPECT_LT(colliders[2]->Bounds().max.y, 0.1f);
}

struct PressLog : Component, PressListener {
    void OnColliderPress() override { heard += "press "; }
    void OnColliderClick() override { heard += "click "; }
    void OnColliderRelease() override { heard += "release "; }

    std::string heard;
};

TEST_F(ColliderTest, TheTopColliderGetsThePressAndItsRelease) {
    Spawn(R"(
Camera: {}
children:
  Front: {SpriteRenderer: {order: 2}, CircleCollider: {}}
  Back: {SpriteRenderer: {order: 1}, BoxCollider: {size: [6, 6]}}
  Glass: {SpriteRenderer: {order: 3}, BoxCollider: {size: [6, 6], pressThrough: true}}
)");
    const auto front = Find("Front")->AddComponent<PressLog>();
    const auto back = Find("Back")->AddComponent<PressLog>();
    const Vec2 middle = PixelOf(*front);
    Tap(middle);
    Drag(middle, middle + Vec2(150, 0));
    Press(middle);
    InputFeed::CancelAll();
    Step();
    // Only the tap clicks: the long drag and the cancelled press end in a release alone. Glass has
    // the highest order but lets presses through, and Back hears nothing while Front takes them.
    EXPECT_EQ(front->heard, "press click release press release press release ");
    EXPECT_EQ(back->heard, "");

    front->GetComponent<Collider>()->SetEnabled(false);
    Tap(middle);
    EXPECT_EQ(back->heard, "press click release ");
}

}  // namespace
}  // namespace engine
