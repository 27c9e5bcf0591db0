/*
 * Drives gestures of one to three fingers through a simulated player and checks what they do to
 * the views of a house: lift, outline, squash, fall, click and camera scroll. The fixture opens
 * the house and places the apple that the tests share. A gesture runs in order, from a press or
 * pick-up through moves to a release, and checks made in between see the item still held. Tests
 * often finish by putting the apple down or scrolling the camera, as a sign that the earlier
 * finger left nothing behind.
 */
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/views/OutlineHandler.h"
#include "houses/views/ViewInputHandler.h"
#include "support/HouseTest.h"

namespace mimsy {
namespace {

using namespace engine;

// Counts the calls to Generate, so that a test can tell a carry that dispensed from one that moved
// the furniture.
class Dispenser : public Component, public IGenerator {
public:
    void Generate() override { ++generated; }
    int generated = 0;
};

/// What fingers do to views: taps, lifts, several at once, and releases at awkward moments.
class DraggingTest : public HouseTest {
protected:
    void SetUp() override {
        // The house comes first, because the apple is placed into it. Several tests compare
        // against this exact starting point, so moving it means changing them too.
        EnterHouse();
        apple = Place("test_apple", {-3, -2.5f});
    }

    static Vec2 Where(const Item& item) { return item->GetObject().Position(); }
    static SortingLayer LayerOf(const Item& item) { return item->GetComponent<SortingGroup>()->Layer(); }
    static Ref<Object> PictureOf(const Item& item) { return item->GetObject().FindChild("Picture"); }
    // The pixel holds only for where the item is at the call, so ask again after the item or the
    // camera has moved.
    Vec2 PixelOn(const Item& item) { return drive::WorldToPixel(GripOf(*item)); }

    // Drags from two units right of the camera to its centre, at height 2, so a camera at x = 0
    // sees the finger go from (2, 2) to (0, 2) and should move right. The camera stays where the
    // drag left it, so compare positions before calling this.
    bool CameraScrolls() {
        const float before = house->MainCamera()->GetObject().Position().x;
        Drag(drive::WorldToPixel({before + 2, 2}), drive::WorldToPixel({before, 2}), 6);
        return house->MainCamera()->GetObject().Position().x > before;
    }
    void ExpectPutDown(const Item& item) {
        // Both waits come before the checks, since the layer and the height are those of an item
        // that has finished falling. An apple still hanging at (0, 1) would fail the height limit
        // of -0.7.
        AwaitSettled();
        AwaitStill(item->GetObject());
        EXPECT_EQ(LayerOf(item), SortingLayer::ItemOrCharacter);
        EXPECT_LT(Where(item).y, -0.7f);
        ExpectHouseInOrder();
    }

    Item apple;
};

TEST_F(DraggingTest, AnItemIsLiftedOutlinedAndSquashedAndEndsAsItBegan) {
    // Scale and camera position are recorded before the lift, as the values that must be back at
    // the end.
    const Vec3 restScale = PictureOf(apple)->LocalScale();
    const auto outline = apple->GetComponent<OutlineHandler>();
    const Vec3 camera = house->MainCamera()->GetObject().Position();

    PickUp(*apple);
    // The apple stood at y = -2.5, so the lift alone raises it by about half a unit.
    EXPECT_NEAR(Where(apple).y, -2, 0.03f);
    EXPECT_EQ(LayerOf(apple), SortingLayer::Dragging);
    EXPECT_GT(PictureOf(apple)->LocalScale().x, restScale.x);
    EXPECT_TRUE(outline->IsOutlined());
    EXPECT_EQ(outline->OutlineColor(), Color(0, 1, 0, 1));

    // Up here the outline turns from green to red. The apple is then brought low again before it
    // is let go.
    HoldAt({0, 1});
    EXPECT_EQ(outline->OutlineColor(), Color(1, 0, 0, 1));
    HoldAt({2, -2});
    LetGo();
    EXPECT_LT(Distance(Where(apple), Vec2(2, -2.1f)), 0.03f);
    // In the middle of the squash.
    Step(3);
    EXPECT_LT(PictureOf(apple)->LocalScale().y, restScale.y * 0.9f);

    // A tap in the middle of the squash must not leave the picture out of shape.
    Tap(PixelOn(apple));
    ExpectPutDown(apple);
    EXPECT_TRUE(Approximately(PictureOf(apple)->LocalScale(), restScale));
    EXPECT_NEAR(DeltaAngle(PictureOf(apple)->LocalAngle(), 0), 0, 0.01f);
    // Compared before CameraScrolls, which moves the camera itself.
    EXPECT_EQ(house->MainCamera()->GetObject().Position(), camera);
    EXPECT_TRUE(CameraScrolls());
}

TEST_F(DraggingTest, ATapIsAClickAndOnePixelIsADrag) {
    // All three events append to one string, so a single comparison checks their number and their
    // order. A drag that also clicked, or a tap that also began a drag, would add a word.
    std::string heard;
    const auto input = apple->InputHandler();
    input->OnPress.Subscribe(*apple, [&] { heard += "click "; });
    input->OnBeginDrag.Subscribe(*apple, [&] { heard += "begin "; });
    input->OnEndDrag.Subscribe(*apple, [&] { heard += "end "; }, end_drag::kMerge);
    const Vec3 restScale = PictureOf(apple)->LocalScale();

    Tap(PixelOn(apple));
    Tap(PixelOn(apple));
    AwaitStill(apple->GetObject());
    EXPECT_TRUE(Approximately(PictureOf(apple)->LocalScale(), restScale));
    Drag(PixelOn(apple), PixelOn(apple) + Vec2(1, 0), 1);
    EXPECT_EQ(heard, "click click begin end ");
    ExpectPutDown(apple);
}

TEST_F(DraggingTest, FurnitureMovesOnlyInDesignModeAndOtherwiseDispenses) {
    const Item plant = Place("test_plant", {1, -2.5f});
    const auto dispenser = plant->GetObject().AddComponent<Dispenser>();
    // Outside design mode the same carry must leave the plant exactly where it was and count one
    // Generate.
    Carry(*plant, {1, -1.5f});
    EXPECT_EQ(Where(plant), Vec2(1, -2.5f));
    EXPECT_EQ(dispenser->generated, 1);

    // In design mode the plant follows the finger, and the count staying at 1 shows that this
    // carry dispensed nothing more.
    SetDesignMode(true);
    Carry(*plant, {3, -2});
    EXPECT_NEAR(Where(plant).x, 3, 0.03f);
    EXPECT_EQ(dispenser->generated, 1);
}

TEST_F(DraggingTest, ThreeFingersCarryThreeItems) {
    const Item items[] = {apple, Place("test_star", {0, -2.5f}), Place("test_basket", {3, -2.5f})};
    const Vec2 goals[] = {{4, -1.6f}, {-4, -2.8f}, {0, -2}};
    // All three items are lifted before any is moved, so the three drags overlap. Item, goal and
    // finger share one index.
    for (int finger = 0; finger < 3; ++finger) PickUp(*items[finger], finger);
    for (int finger = 0; finger < 3; ++finger) HoldAt(goals[finger], finger);

    // The first finger is the one that scrolls, and must not start to when the second lets go.
    LetGo(1);
    EXPECT_TRUE(apple->InputHandler()->IsDragging());
    const Vec3 camera = house->MainCamera()->GetObject().Position();
    // Finger 0 moves away and back to its goal, so there is movement that could scroll, yet the
    // apple still ends where the last loop expects it.
    HoldAt({2.5f, -1.6f}, 0);
    HoldAt(goals[0], 0);
    EXPECT_EQ(house->MainCamera()->GetObject().Position(), camera);
    LetGo(0);
    LetGo(2);

    for (int finger = 0; finger < 3; ++finger) {
        EXPECT_LT(Distance(Where(items[finger]), goals[finger]), 0.15f) << finger;
    }
    ExpectHouseInOrder();
    EXPECT_TRUE(CameraScrolls());
}

TEST_F(DraggingTest, TheHouseScrollsForTheFingerThatCarriesAndNotForARestingThumb) {
    const auto cameraX = [this] { return house->MainCamera()->GetObject().Position().x; };
    // A tenth of a unit inside the right edge of the view. It serves as a world x only because the
    // camera stands at 0, which is checked below.
    const float edge = house->MainCamera()->HalfWidth() - 0.1f;
    Press(drive::WorldToPixel({edge, 1}));
    PickUp(*apple, 1);
    EXPECT_EQ(cameraX(), 0);

    // Lifts the resting finger 0. Finger 1 then carries the apple to the same edge, and now the
    // house must scroll.
    Release();
    HoldAt({edge, 0}, 1);
    EXPECT_GT(cameraX(), 1);
}

TEST_F(DraggingTest, ASecondFingerCannotTakeWhatTheFirstCarries) {
    PickUp(*apple);
    // The raw events go straight to the player, with a step between them so that the press is
    // handled before the move.
    player->Down(1, PixelOn(apple));
    Step();
    player->Move(1, drive::WorldToPixel({4, 2}));
    // Long enough to have taken it, had it been able to.
    Step(10);
    player->Up(1);
    // The first finger moves again: the apple must follow it to x = 0, not be near the second
    // finger's x = 4.
    HoldAt({0, -2});
    EXPECT_NEAR(Where(apple).x, 0, 0.03f);
    LetGo();
    ExpectPutDown(apple);
}

TEST_F(DraggingTest, AReleaseIsNeverMissed) {
    // Each mishap strikes while the apple is held in the air. The cover is not removed afterwards,
    // so that case has to stay last: a later pick-up would start beneath it.
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"input disabled", [&] { apple->InputHandler()->SetInputEnabled(false); }},
        {"dragging disabled", [&] { apple->InputHandler()->DisableDragging(true); }},
        {"focus lost", [&] { InputFeed::CancelAll(); }},
        {"over the UI",
         [&] { Spawn("{name: Cover, Canvas: {}, children: {All: {Element: {anchor: Fill}, Image: {}}}}"); }},
    };
    for (const auto& [name, mishap] : mishaps) {
        SCOPED_TRACE(name);
        PickUp(*apple);
        HoldAt({0, 1});
        mishap();
        // The mishap gets a step of its own before the finger goes up, so the release meets its
        // effects.
        Step();
        LetGo();
        ExpectPutDown(apple);
        // Both switches are restored whichever mishap ran, so that the next round can lift the
        // apple.
        apple->InputHandler()->SetInputEnabled(true);
        apple->InputHandler()->DisableDragging(false);
    }
}

TEST_F(DraggingTest, APressThatEndsUnderAPopupLeavesNothingOnTheNextFinger) {
    int clicks = 0;
    apple->InputHandler()->OnPress.Subscribe(*apple, [&] { ++clicks; });
    Press(PixelOn(apple));
    // The cover fills the screen while the finger is down, so the release lands on it and not on
    // the apple.
    const auto cover = Spawn("{Canvas: {}, children: {All: {Element: {anchor: Fill}, Image: {}}}}");
    Step();
    Release();
    cover->Destroy();
    Step();

    // Two new fingers press away from the apple, and the first one moves. A press remembered from
    // before would show as a moved apple or a click.
    Press(drive::WorldToPixel({0, 2}));
    player->Down(1, drive::WorldToPixel({2, 2}));
    Glide(drive::WorldToPixel({0, 1}));
    EXPECT_EQ(Where(apple), Vec2(-3, -2.5f));
    EXPECT_EQ(clicks, 0);
}

TEST_F(DraggingTest, AnItemHandedToAFingerThatHasGoneFallsAtOnce) {
    apple->GetObject().SetPosition(Vec2(1, 1));
    apple->InputHandler()->DisableDragOffset(true);
    // Grab is called with no finger down, so no release will ever follow. The apple must drop
    // straight down from (1, 1), keeping its x.
    apple->InputHandler()->Grab();
    ExpectPutDown(apple);
    EXPECT_NEAR(Where(apple).x, 1, 0.03f);
    EXPECT_TRUE(CameraScrolls());
}

TEST_F(DraggingTest, AFallingItemCanBeCaught) {
    PickUp(*apple);
    HoldAt({0, -2});
    // Only the release is sent here, which leaves the test to count the steps before the catch.
    player->Up(0);
    // Caught just after it was let go.
    Step(2);
    PickUp(*apple);
    HoldAt({3, 1});
    EXPECT_LT(Distance(Where(apple), Vec2(3, 1)), 0.15f);
    LetGo();
    ExpectPutDown(apple);
}

TEST_F(DraggingTest, LosingTheItemOrTheHouseInMidAirBreaksNothing) {
    const Item star = Place("test_star", {0, -2.5f});
    PickUp(*star);
    // The star goes while the finger still holds it, so the release that follows has no item to
    // put down.
    star->GetObject().Destroy();
    LetGo();
    EXPECT_TRUE(CameraScrolls());

    // The scroll above moved the camera, so it is brought back before the apple at x = -3 is
    // lifted.
    LookAt(0);
    PickUp(*apple);
    HoldAt({0, 1});
    Open("03.6 Emtpy House 2");
    ComeBack();
    // The apple is looked up afresh after the return. It must be where it last stood, not at (0,
    // 1) where it was held when the house closed.
    EXPECT_EQ(Where(TheItem("test_apple")), Vec2(-3, -2.5f));
}

}  // namespace
}  // namespace mimsy
