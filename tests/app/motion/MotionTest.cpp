/*
 * Spawns small scenes from text, steps the game and checks where the moving objects end up. The
 * fixture turns motion into values that compare easily: a string of waypoint names, or the
 * distance covered in sixty steps. Each test starts its own movers, lets time pass and then reads
 * positions or activity. Many checks measure an object before and after a change, so the waits
 * between them belong to the test.
 */
#include "app/motion/SingleParallax.h"
#include "app/motion/TransformFollower.h"
#include "app/motion/WaypointFollower2D.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;

class Motion : public GameTest {
protected:
    /// The names of the waypoints that a follower comes to, the first five after its start.
    std::string Route(const std::string& settings, const std::string& body = "") {
        // Doubled braces come out as single ones, and the two plain pairs take the settings and
        // the body. "speed: 40" thus lands inside WaypointFollower2D, next to its waypoints.
        const Ref<Object> root = Spawn(Format(R"(
children:
  Walker: {{WaypointFollower2D: {{waypoints: [A, B, C], {}}}, {}}}
  A: {{position: [0, 0]}}
  B: {{position: [1.1, 0]}}
  C: {{position: [1.1, 1.3]}})",
                                              settings, body));
        std::string route = "A";
        // Ends at six names or after 600 frames, so a follower that gets stuck yields a short
        // string instead of an endless loop.
        for (int frame = 0; frame < 600 && route.size() < 6; ++frame) {
            Step();
            for (const char* name : {"A", "B", "C"}) {
                // The waypoints lie at least 1.1 apart, so a radius of 0.15 can't match two of
                // them at once.
                const bool isThere = Distance(root->Child(0)->Position(), root->FindChild(name)->Position()) < 0.15f;
                // Without the look at the last name, a walker would add the same waypoint on every
                // frame it spends near it. The comparison reads one character, so names must be
                // single letters.
                if (isThere && route.back() != *name) route += name;
            }
        }
        return route;
    }

    float DistanceInASecond(const Object& object) {
        const Vec3 from = object.Position();
        Step(60);
        return Distance(from, object.Position());
    }
};

TEST_F(Motion, AFollowerVisitsItsWaypointsInTheOrderOfItsMode) {
    // Loop and Reset give the same string, because it records the order of visits and not how the
    // follower gets from C back to A.
    EXPECT_EQ(Route("pathMode: Loop"), "ABCABC");
    EXPECT_EQ(Route("pathMode: PingPong"), "ABCBAB");
    EXPECT_EQ(Route("pathMode: Reset"), "ABCABC");
    EXPECT_EQ(Route("pathMode: PingPong", "Body: {type: Kinematic}"), "ABCBAB");
    // At 40 units a second one step covers about 0.67, more than the 0.3 across a waypoint's
    // circle, so overshooting would lose names here.
    EXPECT_EQ(Route("speed: 40"), "ABCABC");
}

TEST_F(Motion, AFollowerFacesItsWayAndSurvivesLosingWaypoints) {
    const Ref<WaypointFollower2D> follower =
        Spawn("WaypointFollower2D: {rotationSmooth: 0}")->GetComponent<WaypointFollower2D>();
    for (const float x : {0.0f, 1.0f, 9.0f}) follower->CreateWaypointAt({x, 0, 0}, "Stop");
    EXPECT_NEAR(DistanceInASecond(follower->GetObject()), 3, 0.1f);
    EXPECT_NEAR(follower->GetObject().Angle(), 270, 0.01f);

    // Index 2 is the waypoint at x = 9, which the follower is still heading for after some 3
    // units.
    follower->RemoveWaypointAt(2);
    EXPECT_EQ(DistanceInASecond(follower->GetObject()), 0);
}

TEST_F(Motion, WhatDriftsOutOfViewComesBackOnTheOtherSideUntilStopped) {
    Spawn("Camera: {}");
    const struct {
        std::string direction;
        // Viewport coordinates run from 0 to 1. What leaves at -0.3 comes back at 1.3, and the
        // other axis keeps its 0.4.
        Vec2 leavesAt, returnsAt;
    } kCases[] = {{"[-1, 0, 0]", {-0.3f, 0.4f}, {1.3f, 0.4f}}, {"[0, 1, 0]", {0.4f, 1.3f}, {0.4f, -0.3f}}};
    for (const auto& each : kCases) {
        const Ref<Object> sky = Spawn(Format(
            "{{Parallax: {{_direction: {}, _speedRanges: [-0.5, -0.2]}}, children: {{Cloud: {{}}}}}}", each.direction));
        Object& cloud = *sky->Child(0);
        cloud.SetPosition(Camera::Main()->ViewportToWorld(each.leavesAt));
        Step(2);
        EXPECT_LT(Distance(Camera::Main()->WorldToViewport(cloud.Position()), each.returnsAt), 0.01f);
        // The tolerance spans the whole speed range: 0.35 plus or minus 0.15 is 0.2 to 0.5, with a
        // little slack.
        EXPECT_NEAR(DistanceInASecond(cloud), 0.35f, 0.151f);

        sky->GetComponent<Parallax>()->Stop();
        Wait(1.1f);
        EXPECT_EQ(DistanceInASecond(cloud), 0);
    }
}

TEST_F(Motion, AStripStaysJoinedThroughChangesOfSpeed) {
    const Ref<Object> root = Spawn(R"(
SingleParallax: {_singleSpeed: 0.01}
children:
  First: {SpriteRenderer: town/sky}
  Second: {SpriteRenderer: town/sky})");
    SingleParallax& strip = *root->GetComponent<SingleParallax>();
    Step();
    strip.ModifySpeed(3);
    Wait(2);
    EXPECT_NEAR(Distance(root->Child(0)->Position(), root->Child(1)->Position()), 1, 0.001f);
    // The joint alone would also hold if both halves drifted away together, so the position is
    // bounded too.
    EXPECT_LT(std::abs(root->Child(0)->Position().x), 1.1f);

    strip.ModifySpeed(std::nullopt);
    Wait(0.6f);
    EXPECT_NEAR(DistanceInASecond(*root->Child(0)), 0.01f, 0.001f);
}

TEST_F(Motion, AGliderSwitchesOffOnArrivalButNotWhenItsTargetGoes) {
    const Ref<Object> glider = Spawn("{active: false, TransformFollower: {speed: 30}}");
    const Ref<Object> target = Spawn("position: [2, 0]");
    glider->GetComponent<TransformFollower>()->StartFollowing(target);
    // Two units at speed 30 take between 0.9 and 1.1 seconds, so the speed is not in units per
    // second.
    Wait(0.9f);
    EXPECT_TRUE(glider->IsActive());
    Wait(0.2f);
    EXPECT_FALSE(glider->IsActive());
    EXPECT_NEAR(glider->Position().x, 2, 0.1f);

    glider->GetComponent<TransformFollower>()->StartFollowing();
    // Destroyed before another step runs, since the glider already stands near its target and
    // could otherwise arrive again.
    target->Destroy();
    Wait(2);
    EXPECT_TRUE(glider->IsActive());
}

}  // namespace
}  // namespace mimsy
