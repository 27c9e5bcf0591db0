/*
 * Touches and wheel turns are fed to a camera frame by frame, and its position and height are
 * compared with distances worked out by hand. The camera moves against the finger, so a drag to
 * the right gives a negative position. Lifting a finger lets the camera glide on, while cancelling
 * the touch stops it.
 */
#include "app/cameras/CameraPanZoomController.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class CameraPanZoomTest : public GameTest {
protected:
    void Make(const std::string& range = "minX: -50, maxX: 50, minY: -50, maxY: 50") {
        // Half a height of 5.4 units makes the view 10.8 units high, which is 1080 points at a
        // hundred to the unit.
        camera = Spawn("{Camera: {halfHeight: 5.4}, CameraPanZoomController: {" + range + "}}")->GetComponent<Camera>();
        Step();
    }
    /// In screen points, of which a hundred make a unit.
    void Touch(int finger, Vec2 point) {
        InputFeed::IsDown(finger) ? InputFeed::Move(finger, point) : InputFeed::Down(finger, point);
        Step();
    }
    float X() const { return camera->GetObject().Position().x; }

    Ref<Camera> camera;
};

TEST_F(CameraPanZoomTest, PansFromWhereTheFingerCrossedTheThresholdAndGlidesToAStop) {
    Make();
    // Nine points stay below the threshold. At 520 the drag begins, but that point only becomes
    // its start, so the move to 530 pans by ten points, or 0.1 units.
    for (const float x : {500, 509, 520}) Touch(0, {x, 500});
    EXPECT_EQ(X(), 0);
    Touch(0, {530, 500});
    EXPECT_NEAR(X(), -0.1f, 1e-4);

    InputFeed::Up(0);
    Wait(2);
    const float rest = X();
    EXPECT_LT(rest, -3);
    Step();
    EXPECT_EQ(X(), rest);
}

TEST_F(CameraPanZoomTest, TheThresholdCountsTheWindowsOwnPixelsOnAnyWindow) {
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(2560, 1440)}) {
        SCOPED_TRACE(size.x);
        options.windowSize = size;
        Restart();
        Make();
        const float pixel = Screen::PointsOf(1);
        Touch(0, {500, 500});
        Touch(0, {500 + 9 * pixel, 500});
        EXPECT_EQ(X(), 0);
        Touch(0, {500 + 11 * pixel, 500});
        // A hundred window pixels beyond the point where the drag began. At a hundred points to
        // the unit, the camera moves by as many units as one pixel has points.
        Touch(0, {500 + 111 * pixel, 500});
        EXPECT_NEAR(X(), -pixel, 1e-4);
        InputFeed::CancelAll();
        Step();
    }
}

TEST_F(CameraPanZoomTest, ACancelledTouchOrAStoppedClockThrowsNothing) {
    Make();
    for (const float x : {500, 520, 560}) Touch(0, {x, 500});
    InputFeed::CancelAll();
    Step(10);
    EXPECT_FALSE(camera->GetComponent<mimsy::CameraPanZoomController>()->IsDragging());
    EXPECT_NEAR(X(), -0.4f, 1e-4);

    // With the clock stopped a frame lasts no time, so no speed can be derived from it. The drag
    // still adds its 0.4 units, and no glide may follow.
    Time::SetScale(0);
    for (const float x : {500, 520, 560}) Touch(1, {x, 500});
    InputFeed::Up(1);
    Time::SetScale(1);
    Step(10);
    EXPECT_NEAR(X(), -0.8f, 1e-4);
}

TEST_F(CameraPanZoomTest, ZoomKeepsThePointBetweenTheFingersAndStopsAtItsLimit) {
    Make();
    Touch(0, {200, 300});
    Touch(1, {400, 300});
    // Taken before the finger moves, at the middle of its final position: 200 and 500 give 350.
    // Spreading the fingers by 100 points then lowers the half height by 1.
    const Vec2 between = camera->ScreenToWorld({350, 300});
    Touch(1, {500, 300});
    EXPECT_NEAR(camera->HalfHeight(), 4.4f, 1e-4);
    EXPECT_LT(Distance(camera->ScreenToWorld({350, 300}), between), 1e-4);

    InputFeed::CancelAll();
    Step(2);
    InputFeed::Wheel(-3);
    Step();
    EXPECT_EQ(camera->HalfHeight(), 20);
}

TEST_F(CameraPanZoomTest, AViewLargerThanItsRangeStaysPinned) {
    // The range is 4 units wide and the view far wider, so the left edge stays at -2 whichever way
    // the finger goes.
    Make("minX: -2, maxX: 2");
    for (const float x : {500, 520, 540, 400}) {
        Touch(0, {x, 500});
        EXPECT_NEAR(camera->View().min.x, -2, 1e-4);
    }
}

}  // namespace
