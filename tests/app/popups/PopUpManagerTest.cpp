/*
 * Opens popups through the manager, taps them as a player would and checks which callbacks ran and
 * whether the popup is gone. The callbacks append words to one string, so a single comparison
 * shows both their order and their number. Popups animate, so the tests wait between opening,
 * tapping and checking.
 */
#include "app/popups/PopUpManager.h"

#include "app/widgets/ButtonRender.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using enum wick::PopupButtonType;

class PopUpManagerTest : public GameTest {
protected:
    static constexpr Vec2 kOutside{20, 20};

    Ref<PopUpRender> Ask() {
        // CANCEL has no callback of its own, so cancelling leaves only "closed " in the record.
        const auto popup =
            PopUpManager::Instance()->ShowPopup(*caller, "Change room?", "Are you sure?",
                                                {{"CANCEL", CANCEL}, {"OK", CONFIRM, [this] { calls += "ok "; }}});
        popup->SetOnCloseAction(*caller, [this] { calls += "closed "; });
        return popup;
    }
    static float PanelScale() { return Find("Panel")->LocalScale().x; }

    Ref<Object> caller = Object::Create("Caller");
    std::string calls;
};

TEST_F(PopUpManagerTest, AButtonRunsItsCallbackAndThenTheCloseCallback) {
    const auto popup = Ask();
    Wait(0.6f);
    // A tap on the panel itself must neither answer nor dismiss the popup.
    Tap(*Find("Panel"));
    Tap(*popup->GetComponentsInDescendants<ButtonRender>().at(1));
    Wait(1);
    EXPECT_EQ(calls, "ok closed ");
    EXPECT_FALSE(popup);
}

TEST_F(PopUpManagerTest, OnlyTheFirstAnswerCounts) {
    constexpr int kCancel = 0, kOk = 1;
    // The second tap goes to OK in both rounds. After CANCEL it must not add "ok ", and after OK
    // it must not add it twice.
    for (const auto& [first, expected] : {std::pair{kOk, "ok closed "}, {kCancel, "closed "}}) {
        calls.clear();
        const auto popup = Ask();
        Wait(0.6f);
        const auto buttons = popup->GetComponentsInDescendants<ButtonRender>();
        Tap(*buttons.at(first));
        Tap(*buttons.at(kOk));
        Wait(1.5f);
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(PopUpManagerTest, ADelayedPopupStaysUnseenAndThenGrows) {
    Ask()->SetShowDelay(0.5f);
    Wait(0.45f);
    EXPECT_EQ(PanelScale(), 0);
    Wait(0.6f);
    EXPECT_EQ(PanelScale(), 1);
}

TEST_F(PopUpManagerTest, APopupThatIsDismissedWhileItGrowsDoesNotComeBack) {
    const auto popup = Ask();
    Step();
    // The popup is still growing after one step, so closing has to win over the growth, or the
    // scale would not be 0 below.
    Tap(kOutside);
    Wait(0.35f);
    EXPECT_EQ(PanelScale(), 0);
    Wait(0.3f);
    EXPECT_EQ(calls, "closed ");
    EXPECT_FALSE(popup);
}

TEST_F(PopUpManagerTest, ALoadTakesPopupsWithoutTheirCallbacks) {
    // The caller outlives the load, so an unchanged record can't be put down to its having gone.
    engine::Scenes::KeepAcrossLoads(*caller);
    const auto popup = Ask();
    Open("Kit Workshop");
    Step();
    EXPECT_FALSE(popup);
    EXPECT_EQ(calls, "");
}

TEST_F(PopUpManagerTest, TheCreditsShowAtOnceAndCloseByTheirButton) {
    const auto credits = PopUpManager::Instance()->ShowLegalPopup();
    EXPECT_EQ(PanelScale(), 1);
    Step();
    Tap(*credits->GetComponentInDescendants<ButtonRender>());
    Wait(1);
    EXPECT_FALSE(credits);
}

}  // namespace
}  // namespace mimsy
