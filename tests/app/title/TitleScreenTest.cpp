/*
 * Plays the title screen by touch: the privacy popup with its links, the parental gate above it,
 * the settings fan, the music and the flying figure. A link first opens the gate, and only the
 * right answer passes the address to UrlOpener, whose list of opened addresses the tests read.
 * Many tests tap twice in a row, because the second tap may land on whatever the first one opened
 * or uncovered.
 */
#include "WickFramework/ui/ParentalControlPopUpUnit.h"
#include "app/scenes/SceneNames.h"
#include "app/settings/SettingsMainMenuControl.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Canvas.h"
#include "support/ShellTest.h"

namespace mimsy {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class TitleScreen : public ShellTest {
protected:
    TitleScreen() {
        Boot();
        Open(scenes::kTitle);
    }

    static const std::vector<std::string>& Opened() { return Use<UrlOpener>().Opened(); }
};

TEST_F(TitleScreen, TheGateWaitsOnARightDigitAndStartsOverOnAWrongOne) {
    Touch("Privacy");
    TouchLink("email");
    // An answer of one digit would be complete at once and leave no half-typed state to check, so
    // the gate is reopened until it asks for two digits or more.
    while (GateAnswer().size() < 2) {
        Touch("Panel/Close");
        TouchLink("email");
    }
    const std::string answer = GateAnswer();

    TypeOnGate(answer.substr(0, 1));
    EXPECT_EQ(TextOf("Digits"), answer.substr(0, 1));
    TypeOnGate("9");
    EXPECT_EQ(TextOf("Digits"), "");
    EXPECT_THAT(Opened(), IsEmpty());

    // The wrong digit cleared the field, so the answer has to be typed from its first digit.
    TypeOnGate(answer);
    EXPECT_THAT(Opened(), ElementsAre("mailto:hello@brightwick.example?subject=Regarding%20Brightwick&body="));
    EXPECT_FALSE(Find("Panel/Question"));
    EXPECT_TRUE(Find("Panel/Statement"));
}

TEST_F(TitleScreen, ADoubleTapBesideTheGateClosesOnlyTheGate) {
    Touch("Privacy");
    TouchLink("google");
    ASSERT_TRUE(Find("Panel/Question"));

    // The point lies outside both panels. Once the gate is closing, the second tap must not reach
    // the popup beneath and close that too.
    Tap(Vec2(20, 400));
    Tap(Vec2(20, 400));
    Wait(1);
    EXPECT_FALSE(Find("Panel/Question"));
    EXPECT_TRUE(Find("Panel/Statement"));
    EXPECT_THAT(Opened(), IsEmpty());
}

TEST_F(TitleScreen, ADoubleTapOnALinkAsksTheGateOnceAndActsOnlyWhenItIsAnswered) {
    Touch("Privacy");
    for (const char* link : {"google", "privacy", "email"}) {
        SCOPED_TRACE(link);
        // Taken before the first tap, so that both taps hit the same pixel even if the gate
        // already lies over the link.
        const Vec2 at = LinkPixel(link);
        Tap(at);
        Tap(at);
        Wait(1);
        EXPECT_EQ(Scenes::FindAll<wick::ParentalControlPopUpUnit>().size(), 1U) << "one gate";
        EXPECT_TRUE(Find("Panel/Question"));
        EXPECT_TRUE(Find("Panel/Statement")) << "the popup is still open beneath";
        EXPECT_THAT(Opened(), IsEmpty());

        Touch("Panel/Close");
        Wait(1);
        EXPECT_FALSE(Find("Panel/Question"));
        ASSERT_TRUE(Find("Panel/Statement"));
        EXPECT_THAT(Opened(), IsEmpty());
    }
}

TEST_F(TitleScreen, ADoubleTapOnThePrivacyButtonOpensOnePopup) {
    Wait(2);
    const Vec2 button = PixelOf(*Find("Privacy"));
    Tap(button);
    Tap(button);
    Wait(1);
    ASSERT_TRUE(Find("Panel/Statement"));

    Tap(Vec2(20, 400));
    Wait(1);
    EXPECT_FALSE(Find("Panel/Statement"));
}

TEST_F(TitleScreen, TheMusicComesBackHoweverThePrivacyPopupIsClosed) {
    // Closing by the button and closing by a tap outside must both bring the music back.
    for (const bool confirms : {true, false}) {
        Touch("Privacy");
        Listen(4);  // Lets the spoken title and the popup's own sound end.
        EXPECT_LT(Listen(), kInaudible);
        Tap(confirms ? PixelOf(*Find("Confirm")) : Vec2(20, 400));
        Wait(2);
        EXPECT_GT(Listen(), kAudible);
    }
}

TEST_F(TitleScreen, TheFanOpensAsWideAfterBeingEnabledAgain) {
    Touch("Gear");
    const Vec2 open = PixelOf(*Find("Settings/Sound"));
    EXPECT_GT(Distance(open, PixelOf(*Find("Gear"))), 100);
    Touch("Gear");
    EXPECT_FALSE(Find("Settings/Sound"));

    Touch("Gear");
    const Ref<Object> fan = Find("Settings");
    // Switching the fan off while it is open must leave it folded. The next touch then has to open
    // it to the same place within one pixel, which fails if the opening distance is measured from
    // a half-open state.
    fan->SetActive(false);
    fan->SetActive(true);
    EXPECT_FALSE(Find("Settings/Sound"));
    Touch("Gear");
    EXPECT_LT(Distance(PixelOf(*Find("Settings/Sound")), open), 1);

    Touch("Settings/Sound");
    // The squeeze of the tap must not leave the button at another size.
    EXPECT_FLOAT_EQ(Find("Settings/Sound")->LocalScale().x, 1);
}

TEST_F(TitleScreen, FluffinAlwaysFacesTheWayOfTheFlight) {
    const Ref<Object> flyer = Find("Title/Fluffin");
    for (const bool isOutward : {true, false, true}) {
        ASSERT_TRUE(WaitUntil([&] { return (flyer->LocalScale().x > 0) == isOutward; }));
        // Keeps the samples clear of the turn: both positions have to belong to one leg of the
        // flight.
        Wait(1);
        const float x = flyer->Position().x;
        Wait(1);
        EXPECT_EQ(flyer->Position().x > x, isOutward);
        EXPECT_EQ(flyer->LocalScale().x > 0, isOutward);
        // On the way out the figure passes in front of the logo, on the way back behind it.
        EXPECT_EQ(flyer->GetComponent<Canvas>()->Order() > Find("Logo")->GetComponent<Canvas>()->Order(), isOutward);
    }
}

}  // namespace
}  // namespace mimsy
