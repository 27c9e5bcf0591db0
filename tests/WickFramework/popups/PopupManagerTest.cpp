/*
 * Opens and closes popups through PopupManager and checks which buttons answer a tap, how popups
 * are stacked and which events are raised. One kind is destroyed on closing, the other is reusable
 * and waits hidden for the next opening. The fixture builds both from text and collects the hide
 * events in one string, so their number and order can be compared.
 */
#include "WickFramework/popups/PopupManager.h"

#include "WickFramework/ui/AppDefaultButton.h"
#include "engine/render/SortingGroup.h"
#include "support/GameTest.h"

namespace wick {
namespace {

struct SharedPopup : PopupController {};
ENGINE_REGISTER(SharedPopup);
// Deliberately left out of the prefab list, to see how a request for it fails.
struct UnlistedPopup : PopupController {};

class PopupManagerTest : public GameTest {
protected:
    PopupManagerTest() {
        AddContent("sheets", R"(
assets:
  key: {BoxCollider: {size: 1}, AppDefaultButton: {}, children: {Face: {}}}
  sheet:
    SortingGroup: {}
    children:
      Dim: {SpriteRenderer: ui/plates/rounded}
      Content: {children: {Ok: {extends: sheets/key, layer: UI}}}
  plain: {extends: sheets/sheet, GenericPopup: {_overlayBackground: Dim, _content: Content}}
  shared:
    extends: sheets/sheet
    SharedPopup: {_overlayBackground: Dim, _content: Content, IsReusable: true, IsMultiPopup: true}
)");
        // The two buttons differ in layer as well as place. Hud sits on the UI layer and should
        // keep working under an open popup, while World should not.
        Spawn(R"(
Camera: {}
PopupManager: {_popupPrefabList: [sheets/plain, sheets/shared]}
children:
  World: {extends: sheets/key, position: [-3, 0]}
  Hud: {extends: sheets/key, position: [3, 0], layer: UI}
)");
        popups = PopupManager::Get();
        popups->OnPopupHide.Subscribe(*popups, [this] { heard += "hide "; });
        popups->OnAllPopupsHidden.Subscribe(*popups, [this] { heard += "all "; });
        Step();
    }

    bool AnswersATap(std::string_view name) {
        const auto button = Find(name)->GetComponent<AppDefaultButton>();
        bool isClicked = false;
        button->OnPressUp.Subscribe(*popups, [&] { isClicked = true; });
        Tap(*button);
        // The handler refers to a local variable, so it must be gone before the function returns.
        // Clear also removes any other handlers on this event.
        button->OnPressUp.Clear();
        return isClicked;
    }
    static bool HasButtonsOn(const PopupController& popup) {
        return popup.GetComponentInDescendants<AppDefaultButton>()->IsButtonEnabled();
    }
    static int OrderOf(const PopupController& popup) { return popup.GetComponent<engine::SortingGroup>()->Order(); }

    Ref<PopupManager> popups;
    std::string heard;
};

TEST_F(PopupManagerTest, OnlyTheTopPopupAndTheInterfaceLayerReact) {
    const auto lower = popups->Open<GenericPopup>();
    const auto upper = popups->Open<GenericPopup>();
    Wait(1.1f);
    EXPECT_TRUE(upper->IsFullOpened());
    EXPECT_TRUE(HasButtonsOn(*upper) && !HasButtonsOn(*lower));
    EXPECT_FALSE(AnswersATap("World"));
    EXPECT_TRUE(AnswersATap("Hud"));

    upper->HideAnimated();
    // Hiding twice must count once; otherwise a third "hide" would be heard below.
    upper->HideAnimated();
    // The lower popup gets its buttons back at once, without waiting for the upper one to finish
    // closing.
    EXPECT_TRUE(HasButtonsOn(*lower));
    lower->HideAnimated();
    Wait(0.5f);
    EXPECT_EQ(heard, "hide hide all ");
    // Both references are empty because these popups are destroyed once closed.
    EXPECT_FALSE(lower || upper);
    EXPECT_TRUE(AnswersATap("World"));

    EXPECT_FALSE(popups->Open<UnlistedPopup>());
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("Prefab for type UnlistedPopup not found.")));
}

TEST_F(PopupManagerTest, ASharedPopupMovesToTheTopAndComesBackAfterClosing) {
    const auto shared = popups->Open<SharedPopup>();
    const auto plain = popups->Open<GenericPopup>();
    // A second request gives the same popup, brought above the plain one and with its buttons on.
    EXPECT_EQ(popups->Open<SharedPopup>(), shared);
    EXPECT_TRUE(HasButtonsOn(*shared));
    EXPECT_GT(OrderOf(*shared), OrderOf(*plain));

    plain->HideAnimated();
    shared->HideAnimated();
    Wait(1.1f);
    EXPECT_EQ(heard, "hide hide all ");
    // The shared popup still exists after closing, but it is inactive and counts as neither open
    // nor fully opened.
    EXPECT_FALSE(shared->GetObject().IsActive() || shared->IsFullOpened() || popups->IsPopupOpen<SharedPopup>());
    EXPECT_EQ(popups->Open<SharedPopup>(), shared);
    Wait(1.1f);
    // Whatever closing did to the content's scale, reopening must bring it back to full size.
    EXPECT_FLOAT_EQ(shared->GetContent()->LocalScale().x, 1);
}

}  // namespace
}  // namespace wick
