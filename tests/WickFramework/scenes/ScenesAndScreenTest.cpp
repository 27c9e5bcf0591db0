/*
 * Covers scene changes behind a cover, interface states, camera fitting and objects pinned to
 * screen edges. Scene changes take real time, so the tests look at moments in the middle of a
 * change as well as at its end. The screen cases set the pixel size first, because the expected
 * positions follow from it and the camera's half height.
 */
#include "WickFramework/scenes/ScenesManager.h"
#include "WickFramework/scenes/UICoreManager.h"
#include "WickFramework/screen/PositionRelativeToDeviceBounds.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace wick {
namespace {

using engine::Scenes;
using engine::Screen;
using ScenesAndScreenTest = GameTest;

TEST_F(ScenesAndScreenTest, ScenesChangeBehindTheCoverAndBackLeadsToTheAnchor) {
    AddContent("city", "{scene: CityMenu, children: {Street: {}}}");
    AddContent("shop", "{scene: Shop, children: {Till: {UICoreManager: {}}}}");
    Scenes::Load("CityMenu");
    ASSERT_TRUE(WaitForScene("CityMenu"));
    ScenesManager& scenes = ScenesManager::Get();
    std::string arrivals;
    scenes.LoadScene("Shop", scenes, [&] { arrivals += scenes.ActiveScene; });
    // Requested while the first change is under way, this one is dropped along with its callback.
    scenes.LoadScene("CityMenu", scenes, [&] { arrivals += "ignored"; });

    Wait(0.6f);
    EXPECT_EQ(Find("Cover")->GetComponent<engine::Image>()->Tint().a, 1);
    // The old scene is still loaded when the cover is fully opaque, so its removal goes unseen.
    EXPECT_TRUE(Find("Street"));
    Wait(1);
    EXPECT_FALSE(Find("Street") || Scenes::Find("TransitionScene"));
    EXPECT_EQ(scenes.GetPreviousScene(), "CityMenu");
    // No anchor is recorded until the way back has led to CityMenu.
    EXPECT_EQ(scenes.GetLastAnchorScene(), "");

    UICoreManager::Get()->OnBackPressed();
    ASSERT_TRUE(WaitForScene("CityMenu"));
    EXPECT_EQ(scenes.GetLastAnchorScene(), "CityMenu");
    // The callback read ActiveScene, which must already name the new scene when it runs.
    EXPECT_EQ(arrivals, "Shop");
}

TEST_F(ScenesAndScreenTest, AStateShowsItsObjectsAloneAndAnUnknownOneChangesNothing) {
    Spawn(R"(
UICoreManager:
  uiItemsList: [Shelf]
  _uiStates: [{Id: Lobby, ActivateOnEnter: [Door]}, {Id: Shop, ActivateOnEnter: [Shelf]}]
children: {Door: {}, Shelf: {}}
)");
    const auto ui = UICoreManager::Get();
    // An unknown state returns an empty string and leaves the first state, Lobby, in place. A
    // known one returns the state before it, even if that is the same.
    EXPECT_EQ(ui->ApplyNewState("Attic"), "");
    EXPECT_TRUE(Find("Door") && !Find("Shelf"));
    EXPECT_EQ(ui->ApplyNewState("Shop"), "Lobby");
    EXPECT_EQ(ui->ApplyNewState("Shop"), "Shop");
    EXPECT_TRUE(!Find("Door") && Find("Shelf"));
}

TEST_F(ScenesAndScreenTest, TheCameraIsFittedAndSoIsItsSuccessor) {
    Spawn("ScreenResolution: {}");
    // The half height of 9 in the text is overridden. Narrow screens get a taller view, and beyond
    // 1600 by 900 it stays at 3.75.
    for (const auto& [width, halfHeight] : {std::pair(1200, 4.8f), {1440, 4.1625f}, {1600, 3.75f}, {2100, 3.75f}}) {
        Screen::SetPixels({width, 900});
        const Ref<Object> camera = Spawn("Camera: {halfHeight: 9}");
        Step();
        EXPECT_NEAR(engine::Camera::Main()->HalfHeight(), halfHeight, 1e-4) << width;
        // Each round needs a new camera, which the single ScreenResolution has to notice and fit.
        camera->Destroy();
        Step();
    }
}

TEST_F(ScenesAndScreenTest, APinFollowsItsCornerTheZoomAndASquareScreen) {
    Screen::SetPixels({1600, 800});
    const auto camera = Spawn("{position: [10, 0], Camera: {halfHeight: 4}}")->GetComponent<engine::Camera>();
    const Ref<Object> once =
        Spawn("PositionRelativeToDeviceBounds: {_anchorX: Left, _anchorY: Top, _position: [1, 0]}");
    const Ref<Object> pin = Spawn(R"(
FrameworkPositionRelativeToDeviceBounds:
  {_anchorX: Right, _anchorY: Bottom, _position: [-0.5, 0.5], IpadPosition: [-2, 2], _applyScaleRatio: true}
)");
    camera->SetHalfHeight(8);
    Step();
    // Placed once for the first zoom and without regard to the camera's place: -8 + 1 = -7, top 4.
    EXPECT_EQ(Vec2(once->Position()), Vec2(-7, 4));
    // This pin follows the camera at x 10. With half height 8 the right edge is 10 + 16 = 26 and
    // the bottom -8, giving 25.5 and -7.5. Its scale doubles with the zoom.
    EXPECT_EQ(Vec2(pin->Position()), Vec2(25.5f, -7.5f));
    EXPECT_EQ(pin->LocalScale().x, 2);

    camera->SetHalfHeight(4);
    // The empty x keeps its offset of -0.5, while y moves to 3 above the bottom edge: -4 + 3 = -1.
    pin->GetComponent<PositionRelativeToDeviceBounds>()->SetRelativePositionSmoothie({}, 3);
    Wait(0.6f);
    EXPECT_EQ(Vec2(pin->Position()), Vec2(17.5f, -1));
    EXPECT_EQ(pin->LocalScale().x, 1);

    Screen::SetPixels({800, 800});
    Step();
    Screen::SetPixels({1600, 800});
    Step();
    // The square screen switched the pin to IpadPosition, and it keeps that on the wide screen: 18
    // - 2 = 16 and -4 + 2 = -2.
    EXPECT_EQ(Vec2(pin->Position()), Vec2(16, -2));
}

TEST_F(ScenesAndScreenTest, TheSpinnerStepsClockwise) {
    const Ref<Object> spinner = Spawn("LoadingGif: {}");
    Wait(0.35f);
    // A quarter turn clockwise from 0 reads as 270, because angles grow counterclockwise.
    EXPECT_NEAR(spinner->Angle(), 270, 0.01);
}

}  // namespace
}  // namespace wick
