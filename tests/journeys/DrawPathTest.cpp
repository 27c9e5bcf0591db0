/*
 * Plays a minigame in which a road drawn with the finger carries a truck from platform to
 * platform. The helpers wait until drawing is allowed, draw from the last checkpoint to the next
 * platform not yet reached, and wait for the count of completed rounds to rise. The tests use them
 * to win the game, and draw by hand to see what taps, falls and interrupted strokes leave behind.
 * Game objects are looked up at each call, so the helpers still work after a retry.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/effects/Polyline.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "minigames/draw_path/CharacterMovement.h"
#include "minigames/draw_path/DrawPathControl.h"
#include "minigames/draw_path/PathDrawer.h"
#include "minigames/draw_path/PlatformController.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

constexpr auto kGame = "DrawPath";
/// From a checkpoint down to the top of its platform.
constexpr float kCheckPointHeight = 0.4f;

class DrawPathTest : public ArcadeTest {
protected:
    static Ref<DrawPathControl> Control() { return Find<DrawPathControl>(); }
    static Ref<PathDrawer> Drawer() { return Find<PathDrawer>(); }
    static Body& Truck() { return Find<CharacterMovement>()->Body(); }
    // Goes from world to screen to window, since the gestures take window pixels. The result
    // depends on where the main camera is at the call.
    static Vec2 PixelAt(Vec2 world) { return Screen::ToWindow(Camera::Main()->WorldToScreen(world)); }

    /// The next platform that the truck has not reached.
    static Ref<PlatformController> Target() {
        // Scans every platform, skips those already activated and keeps the smallest checkpoint x.
        // With checkpoints at 0 (activated), 16 and 8 it returns the one at 8. When all are
        // activated the result is null, so draw only while a round is left.
        Ref<PlatformController> nearest;
        for (const auto& platform : Scenes::FindAll<PlatformController>()) {
            if (platform->AlreadyActivated()) continue;
            if (!nearest || platform->CheckPoint().x < nearest->CheckPoint().x) nearest = platform;
        }
        return nearest;
    }

    void AwaitDrawing() {
        // Both conditions must hold at once: the drawer accepts a stroke, and the truck is not
        // being put back.
        Await("drawing allowed", [] { return Drawer()->CanDraw() && !Control()->AnimatingStuck(); });
    }

    /// A road a little into the ground, from near the edge of the truck's platform to well onto the next.
    void DrawToNextPlatform() {
        AwaitDrawing();
        const Vec2 here = Control()->LastCheckPoint();
        const Vec2 there = Target()->CheckPoint();
        // The checkpoint lies 0.4 above the platform, and another 0.03 sinks the road into the
        // ground. From a checkpoint at (0, 0) to one at (8, 0), the stroke runs from (1.2, -0.43)
        // to (7.1, -0.43).
        const float ground = here.y - kCheckPointHeight - 0.03f;
        Drag(PixelAt({here.x + 1.2f, ground}), PixelAt({there.x - 0.9f, there.y - kCheckPointHeight - 0.03f}), 24);
    }

    void DriveAllTheWay() {
        // Rounds count from 1 to match RoundsCompleted. Waiting for each before drawing again
        // matters, because the checkpoint and the target are read anew for every road.
        for (int round = 1; round <= Control()->NumRounds(); ++round) {
            DrawToNextPlatform();
            Await("the truck on the next platform", [round] { return Control()->RoundsCompleted() == round; });
        }
    }
};

TEST_F(DrawPathTest, IsWonFromTheHubAndAgainWithTheSoundOff) {
    EnterGame(kGame);
    DriveAllTheWay();

    // Driving into the depot, the truck may do as it likes: it is never put back.
    int stuck = 0;
    // Subscribed only after the last platform, so the count covers just the drive to the ending.
    Find<CharacterMovement>()->OnCharacterStuck.Subscribe(*Control(), [&stuck] { ++stuck; });
    Await("the ending", [] { return Control()->GameFinished(); });
    // Turned upside down once the game is finished, which must not be reported as stuck.
    Truck().SetAngle(180);
    Wait(0.2f);
    EXPECT_EQ(stuck, 0);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);

    TurnSoundOff();
    Retry();
    WaitForPlay();
    // A retry starts again from no completed rounds, which DriveAllTheWay needs because it waits
    // for exact counts from 1.
    EXPECT_EQ(Control()->RoundsCompleted(), 0);
    DriveAllTheWay();
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
    BackToHub();
}

TEST_F(DrawPathTest, ATapDrawsNothingAndAFallPutsTheTruckBackAtRest) {
    JumpIntoGame(kGame);
    AwaitDrawing();
    const Vec2 start = Control()->LastCheckPoint();
    Tap(PixelAt(start + Vec2(1, 1)));
    Wait(0.2f);
    EXPECT_FALSE(Drawer()->CurrentLine()) << "a tap is no road";
    EXPECT_TRUE(Drawer()->CanDraw()) << "and the child may still draw one";

    // A road that ends at the edge: the truck drives off it and falls.
    const float ground = start.y - kCheckPointHeight - 0.03f;
    Drag(PixelAt({start.x + 1, ground}), PixelAt({start.x + 1.8f, ground}), 12);
    Await("the truck put back", [] { return Control()->AnimatingStuck(); });
    // Drawn while the put-back is still running, so this stroke must be ignored as a whole.
    Drag(PixelAt({start.x + 1, ground}), PixelAt({start.x + 3, ground}), 6);
    EXPECT_FALSE(Drawer()->CurrentLine()) << "no road while the truck is put back";
    Await("the put-back done", [] { return !Control()->AnimatingStuck(); });
    // Checked as soon as the put-back ends, so speed or spin left from the fall has had no time to
    // fade.
    EXPECT_LT(Length(Truck().Velocity()), 0.5f) << "the speed of the fall is gone";
    EXPECT_LT(std::abs(Truck().AngularVelocity()), 20.0f) << "and so is its spin";
    EXPECT_LT(Distance(Truck().Position(), start), 0.1f);
    EXPECT_FALSE(Drawer()->CurrentLine());
}

TEST_F(DrawPathTest, AStrokeCutShortByAFallLeavesNothingOfItselfInTheNextRoad) {
    JumpIntoGame(kGame);
    AwaitDrawing();
    const Vec2 start = Control()->LastCheckPoint();
    // The finger goes down here and stays down through the fall and the whole put-back. Its
    // release comes only after the truck is back.
    Press(PixelAt(start + Vec2(1, 0.5f)));
    Glide(PixelAt(start + Vec2(2.5f, 0.5f)), 10);
    // Dropped six units below the checkpoint, so that the fall happens while the stroke is still
    // open.
    Truck().SetPosition(start + Vec2(0, -6));
    Await("the truck put back", [] { return Control()->AnimatingStuck(); });
    // The finger keeps moving during the put-back, and these points must not be collected either.
    Glide(PixelAt(start + Vec2(3, 0.5f)), 10);
    Await("the put-back done", [] { return !Control()->AnimatingStuck(); });
    Release();
    Step(2);
    EXPECT_THAT(Drawer()->Points(), testing::IsEmpty());
    EXPECT_THAT(Find("Drawer/Guide")->GetComponent<Polyline>()->Points(), testing::IsEmpty()) << "the guide is hidden";

    const Vec2 from = start + Vec2(1.2f, -0.45f);
    Drag(PixelAt(from), PixelAt(from + Vec2(1.5f, 0)), 12);
    // The collider's path is what the truck would drive on. A point left from the old stroke,
    // which began at (1, 0.5) from the start, would put the front almost a unit away from the new
    // one at (1.2, -0.45).
    const auto road = Drawer()->CurrentLine()->GetComponent<EdgeCollider>()->Path();
    // Stops the test here if there is no path, since front() needs at least one point.
    ASSERT_FALSE(road.empty());
    EXPECT_LT(Distance(road.front(), from), 0.05f) << "the road begins where the new stroke did";
}

TEST_F(DrawPathTest, TheMotorStopsWithTheTruck) {
    JumpIntoGame(kGame);
    DrawToNextPlatform();
    // Waits until the truck can move, so that the motor is already running when its source is
    // fetched.
    Await("the truck on its way", [] { return Find<CharacterMovement>()->CanMove(); });
    const Ref<AudioSource> motor = Find<CharacterMovement>()->MotorSound();
    ASSERT_TRUE(motor && motor->IsPlaying());
    // The motor plays on the run-wide sound service, which would keep it going.
    Find<CharacterMovement>()->GetObject().Destroy();
    Step(2);
    // The reference outlives the truck, so either outcome passes: the source is gone, or it is
    // still there but silent.
    EXPECT_FALSE(motor && motor->IsPlaying());

    LeaveGame();
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
