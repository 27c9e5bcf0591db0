/*
 * Simulated taps and elapsed game time drive popups, buttons and text links, and the tests then
 * look at what is still alive, called or logged. Popups are opened through the shared control on
 * behalf of one caller object, which their callbacks depend on. A reference to a popup turns false
 * once the popup is destroyed, so most checks simply test the reference after a wait long enough
 * for the closing to end.
 */
#include "WickFramework/ui/PopupControl.h"

#include "WickFramework/ui/ButtonControl.h"
#include "WickFramework/ui/ClickableTextLinkHandler.h"
#include "support/GameTest.h"

namespace wick {
namespace {

using enum PopupButtonType;
using testing::Contains;

class PopupControlTest : public GameTest {
protected:
    static constexpr Vec2 kOutside{20, 20};

    // The wait comes before the return, so a test's first tap meets a popup that has already been
    // up for 0.6 seconds.
    Ref<GenericPopupUnit> Show(std::vector<PopupButtonData> buttons = {}) {
        const auto unit = PopupControl::Instance()->ShowPopup(*caller, {"Title", "Message", std::move(buttons)});
        Wait(0.6f);
        return unit;
    }
    static Object& ButtonOf(const Ref<GenericPopupUnit>& unit, int index) {
        return unit->GetComponentsInDescendants<ButtonControl>().at(index)->GetObject();
    }

    Ref<Object> caller = Object::Create("Caller");
};

TEST_F(PopupControlTest, EachTapOnTheOverlayClosesTheTopPopup) {
    const auto lower = Show();
    const auto upper = Show();
    Tap(kOutside);
    Wait(0.3f);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);

    // The first tap starts closing the lower popup, and the second arrives before that has ended.
    // It must close nothing more and only leave the logged message.
    Tap(kOutside);
    Tap(kOutside);
    Wait(0.3f);
    EXPECT_FALSE(lower);
    EXPECT_FALSE(Find("Overlay"));
    EXPECT_THAT(Logged(), Contains("Trying to close a popup that is not the top of the stack."));
}

TEST_F(PopupControlTest, ADoubleTapOnAButtonClosesOnlyItsOwnPopup) {
    int confirmed = 0;
    const auto lower = Show();
    // The false in the first button keeps its popup open after a tap. The second button leaves
    // that value at its default and so closes the popup.
    const auto upper = Show({{"Stay", CANCEL, {}, false}, {"Go", CONFIRM, [&] { ++confirmed; }}});
    Tap(ButtonOf(upper, 0));
    Wait(1);
    ASSERT_TRUE(upper);

    // Both taps land before the action has run, so the count goes from 0 to 1 rather than 2, and
    // the spare tap must not reach the lower popup.
    Tap(ButtonOf(upper, 1));
    Tap(ButtonOf(upper, 1));
    EXPECT_EQ(confirmed, 0) << "the action waits for the squeeze";
    Wait(1);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);
}

TEST_F(PopupControlTest, APopupStillClosesWhenItsCallerIsGone) {
    // The action fails the test if it runs, because a destroyed caller must no longer be called
    // back.
    const auto unit = Show({{"Go", CONFIRM, [] { ADD_FAILURE(); }}});
    caller->Destroy();
    Tap(ButtonOf(unit, 0));
    Wait(1);
    EXPECT_FALSE(unit);
}

TEST_F(PopupControlTest, ALoadDropsEveryPopupButKeepsTheStack) {
    const auto control = PopupControl::Instance();
    const auto lower = Show();
    const auto upper = Show();
    Open("Kit Workshop");
    Wait(0.3f);
    EXPECT_FALSE(lower || upper || Find("Overlay"));
    EXPECT_EQ(PopupControl::Instance(), control);
}

TEST_F(PopupControlTest, AButtonReportsItsShowAndHideOnlyWhenAnimated) {
    // A scale of 2 tells the two ways apart: the animated showing returns to 2, while the
    // immediate one sets 1 and adds nothing to the calls.
    const auto button = Spawn("{extends: ui/buttons/round_control, scale: 2}")->GetComponent<ButtonControl>();
    std::string calls;
    button->SetShowAction(*caller, [&] { calls += "shown "; });
    button->SetHideAction(*caller, [&] { calls += "hidden "; });
    button->Hide(true);
    Wait(0.6f);
    EXPECT_FALSE(button->GetObject().IsActive());
    button->Show(true);
    Wait(0.6f);
    EXPECT_EQ(button->GetObject().LocalScale().x, 2);
    button->Hide(false);
    button->Show(false);
    Wait(0.6f);
    EXPECT_EQ(button->GetObject().LocalScale().x, 1);
    EXPECT_EQ(calls, "hidden shown ");

    button->SetText("Hello");
    EXPECT_THAT(Logged(), Contains("[ButtonControl] Tried to set text, but the view (ButtonViewMzy) does not "
                                   "implement ITextButton."));
}

TEST_F(PopupControlTest, OnlyATapOnALinkIsReported) {
    const auto handler = Spawn(R"(
Canvas: {}
children:
  Words:
    Text: {text: "plain <link=mail>write to us</link> plain", takesTouches: true}
    ClickableTextLinkHandler: {richTextLabel: .}
)")
                             ->GetComponentInDescendants<ClickableTextLinkHandler>();
    std::vector<std::string> links;
    handler->OnLinkClicked.Subscribe(*caller, [&](const std::string& id) { links.push_back(id); });
    Step();
    // The tap outside must add nothing, so the list ends with one entry and not two.
    Tap(kOutside);
    Tap(*handler);
    EXPECT_THAT(links, testing::ElementsAre("mail"));
}

}  // namespace
}  // namespace wick
