/*
 * Plays small physics scenes through the game loop and checks where bodies end up and what
 * listeners hear. Scenes are spawned from YAML and their objects looked up by name. Step and Wait
 * advance the simulation where an effect needs time to show.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Listeners.h"
#include "support/GameTest.h"

namespace engine {
namespace {

// Joins the callbacks into one text in the order they arrive, so a missing or repeated event shows
// up in a comparison. The point, normal and speed belong to the latest contact that began, and an
// ending leaves them as they were.
struct MeetingLog : Component, ContactListener, TriggerListener {
    void OnContactBegin(const Contact& contact) override {
        heard += "hit " + contact.other.GetObject().Name() + ", ";
        point = contact.point;
        normal = contact.normal;
        speed = contact.speed;
    }
    void OnContactEnd(const Contact& contact) override { heard += "left " + contact.other.GetObject().Name() + ", "; }
    void OnTriggerBegin(Collider& other) override { heard += "in " + other.GetObject().Name() + ", "; }
    void OnTriggerEnd(Collider& other) override { heard += "out " + other.GetObject().Name() + ", "; }

    std::string heard;
    Vec2 point;
    Vec2 normal;
    float speed = 0;
};

class BodyTest : public GameTest {
protected:
    static Ref<Body> BodyOf(std::string_view name) { return Find(name)->GetComponent<Body>(); }
    static Ref<MeetingLog> Listen(std::string_view name) { return Find(name)->AddComponent<MeetingLog>(); }
};

TEST_F(BodyTest, AFallIntoAConcaveColliderIsToldOnceToBothSides) {
    Spawn(R"(
children:
  Cup: {PolygonCollider: {paths: [[[-2, -1], [2, -1], [2, 3], [1, 3], [1, 0], [-1, 0], [-1, 3], [-2, 3]]]}}
  Ball: {position: [0, 5.5], Body: {}, children: {Skin: {CircleCollider: {}}}}
)");
    const auto ball = Listen("Ball");
    const auto cup = Listen("Cup");
    Wait(3);
    EXPECT_NEAR(Find("Ball")->Position().y, 0.5f, 0.03f);
    EXPECT_EQ(ball->heard, "hit Cup, ");
    // The cup hears the name of the object that carries the collider, not of its parent with the
    // body. The listener beside the body still hears of contacts made by the child's collider.
    EXPECT_EQ(cup->heard, "hit Skin, ");
    // The ball falls 5 units, from 5.5 to its resting height of 0.5, and so lands at about
    // sqrt(98.1) = 9.9.
    EXPECT_NEAR(ball->speed, std::sqrt(2 * 9.81f * 5), 0.3f);
    EXPECT_LT(Length(ball->point), 0.05f);
    EXPECT_GT(ball->normal.y, 0.99f);

    Find("Cup")->SetPosition(Vec2(20, 0));
    Wait(0.5f);
    EXPECT_EQ(ball->heard, "hit Cup, left Cup, ");
    EXPECT_LT(Find("Ball")->Position().y, 0);
}

TEST_F(BodyTest, IsDrawnEvenlyBetweenStepsAndTeleportedByItsTransform) {
    const Ref<Object> puck = Spawn("Body: {mass: 2, gravityScale: 0}");
    // An impulse of 12 on a mass of 2 gives 6 units a second, which is 0.1 in each of 60 frames.
    puck->GetComponent<Body>()->AddImpulse({12, 0});
    Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = puck->Position().x;
        Step();
        EXPECT_NEAR(puck->Position().x - before, 0.1f, 1e-3f);
    }
    puck->SetPosition(Vec2(-50, 3));
    // The body reports the new place at once, before a step has run.
    EXPECT_EQ(puck->GetComponent<Body>()->Position(), Vec2(-50, 3));
    Wait(1);
    // The teleport keeps the velocity: -50 plus one second at 6 is -44.
    EXPECT_NEAR(puck->Position().x, -44, 0.2f);

    puck->GetComponent<Body>()->SetEnabled(false);
    const Vec3 left = puck->Position();
    Wait(1);
    EXPECT_EQ(puck->Position(), left);
}

TEST_F(BodyTest, MovingToAPlaceWinsOverVelocityAndAFastBodyPassesNoThinWall) {
    Spawn(R"(
children:
  Paddle: {Body: {type: Kinematic}, CircleCollider: {}}
  Puck: {position: [1.1, 0], Body: {gravityScale: 0}, CircleCollider: {}}
  Wall: {EdgeCollider: {points: [[8, -5], [8, 5]]}}
)");
    BodyOf("Paddle")->SetVelocity({0, 9});
    BodyOf("Paddle")->MoveTo({1, 0});
    // Stops at the first frame in which the body has moved. It must then be exactly at its target,
    // with nothing added by the upward velocity.
    ASSERT_TRUE(WaitUntil([] { return BodyOf("Paddle")->Position() != Vec2(); }));
    EXPECT_EQ(BodyOf("Paddle")->Position(), Vec2(1, 0));
    EXPECT_GT(BodyOf("Puck")->Velocity().x, 40);
    Wait(1);
    // The wall stands at 8 and the puck's radius is 0.5, so a puck that was stopped rests at 7.5.
    EXPECT_NEAR(BodyOf("Puck")->Position().x, 7.5f, 0.05f);
}

TEST_F(BodyTest, TriggersNeedNoBodyAndFireAgainWhenSwitchedOn) {
    Spawn(R"(
children:
  Zone: {BoxCollider: {size: [2, 2], trigger: true}}
  Rider: {position: [5, 0], CircleCollider: {}}
)");
    const auto zone = Listen("Zone");
    const auto rider = Listen("Rider");
    // The zone reaches from -1 to 1 and the rider's radius is 0.5, so they overlap within 1.5 of
    // the centre. That is outside at 3, inside at 1 and still at 0, outside at -4 and inside again
    // at the end.
    for (const float x : {3.0f, 1.0f, 0.0f, -4.0f, 0.0f}) {
        Find("Rider")->SetPosition(Vec2(x, 0));
        Step(3);
    }
    EXPECT_EQ(zone->heard, "in Rider, out Rider, in Rider, ");

    rider->heard.clear();
    // Switching off and on with no step between must still be told as an end and a new beginning.
    zone->GetComponent<Collider>()->SetEnabled(false);
    zone->GetComponent<Collider>()->SetEnabled(true);
    Step(3);
    Find("Zone")->Destroy();
    Step(3);
    EXPECT_EQ(rider->heard, "out Zone, in Zone, ");
}

TEST_F(BodyTest, JointsHoldUntilTheyAreDisabledOrLoseTheirBody) {
    Spawn(R"(
children:
  Arm: {Body: {type: Kinematic}, children: {Sign: {position: [2, 0], Body: {damping: 2}, CircleCollider: {},
        HingeJoint: {anchor: [-2, 0], connectedBody: Arm}}}}
  Hook: {position: [9, 0], Body: {type: Kinematic}}
  Ball: {position: [9, 3], Body: {gravityScale: 0},
         SpringJoint: {connectedBody: Hook, distance: 0, frequency: 4, dampingRatio: 1}}
)");
    Find("Hook")->SetPosition(Vec2(12, 1));
    Wait(6);
    // The hinge sits at the arm's origin, 2 units from the sign, so the sign swings until it hangs
    // straight below at (0, -2).
    EXPECT_LT(Distance(Find("Sign")->Position(), {0, -2, 0}), 0.05f);
    EXPECT_LT(Distance(Find("Ball")->Position(), {12, 1, 0}), 0.05f);

    Find("Sign")->GetComponent<Joint>()->SetEnabled(false);
    Find("Hook")->Destroy();
    // The ball had no gravity while the spring held it, so it needs some now to show that it is
    // free. A second of free fall is about 4.9 units, which takes it from 1 to about -3.9.
    BodyOf("Ball")->SetGravityScale(1);
    Wait(1);
    EXPECT_LT(Find("Sign")->Position().y, -4);
    EXPECT_LT(Find("Ball")->Position().y, -3);
}

TEST_F(BodyTest, ShapeTypeAndScaleMayChangeToAnythingInMidContact) {
    Spawn(R"(
children:
  Floor: {position: [0, -1], BoxCollider: {size: [99, 1]}}
  Line: {Body: {}, PolygonCollider: {}, EdgeCollider: {radius: 0.1}}
)");
    const Ref<Object> line = Find("Line");
    // No points, one point, a repeated point, points in a line, a point that is not a number, and
    // an outline that crosses itself.
    const Points scribbles[] = {{},
                                {{1, 1}},
                                {{1, 1}, {1, 1}, {1, 1}},
                                {{0, 0}, {1, 0}, {2, 0}},
                                {{0, 0}, {NAN, 1}, {2, 0}},
                                {{0, 0}, {2, 1}, {2, 0}, {0, 1}}};
    for (const float scale : {0.0f, 1e-4f, -1.0f, 1.0f}) {
        for (const Points& scribble : scribbles) {
            line->SetPosition(Vec2(0, -0.4f));
            line->SetLocalScale(scale);
            line->GetComponent<PolygonCollider>()->SetPath(scribble);
            line->GetComponent<EdgeCollider>()->SetPath(scribble);
            BodyOf("Line")->SetType(BodyType::Static);
            Step(2);
            BodyOf("Line")->SetType(BodyType::Dynamic);
            BodyOf("Line")->AddImpulse({NAN, 0});
            Step(10);
        }
    }
    Wait(3);
    // The last round leaves scale 1 and a path with real extent, so the line must come to rest on
    // the floor, whose top is at -1 + 0.5 = -0.5. A NaN that had got into the body's state would
    // show here.
    EXPECT_NEAR(line->GetComponent<EdgeCollider>()->Bounds().min.y, -0.5f, 0.05f);
}

TEST_F(BodyTest, TheWorkshopPlaysOutTheSameEveryTime) {
    const auto play = [this] {
        Restart();
        Open("workshop/physics");
        Wait(4);
        return Find("Football")->Position();
    };
    // The comparison has no tolerance, so even a rounding difference between the two runs fails.
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace engine
