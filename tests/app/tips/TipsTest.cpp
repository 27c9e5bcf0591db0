/*
 * Runs gameplay tips from their data to the hand or banner on screen. Provide ties tips to targets
 * in an empty stage, TipManager picks one whose context is open, and the tests read the result
 * from the parent of the hand. Reports to PlayerDiscoveryService retire a tip for good, even
 * across a restart. The last two tests drive HandManager directly, without tips.
 */
#include "app/save/UserInfo.h"
#include "app/scenes/SceneControl.h"
#include "app/tips/GameTipSO.h"
#include "app/tips/HandManager.h"
#include "app/tips/PlayerDiscoveryService.h"
#include "app/tips/TipManager.h"
#include "app/tips/TipView.h"
#include "engine/effects/Trail.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Element.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;

// The shared delay of one second explains the waits of 1.1 seconds in the tests: just long enough
// for the next tip to appear.
constexpr const char* kTips = R"(
each: {class: GameTipSO, discoveryID: $asset, activationDelay: 1}
assets:
  plain: {}
  other: {}
  brief: {displayDuration: 2}
  inside: {requiredContext: Box}
  urgent: {requiredContext: Box, isHighPriority: true}
  banner: {actionType: Banner, directionTip: Down, bannerText: {en: Tap here, fr: Touche ici}}
)";

class TipsTest : public GameTest {
protected:
    TipsTest() {
        AddContent("test/tips", kTips);
        AddContent("test/stage", "scene: Stage\nchildren: {Camera: {Camera: {}}}");
        Boot();
        Open("Stage");
    }

    /// Each tip points at an object of its own name.
    void Provide(const std::vector<std::string>& tips) {
        std::string bindings, targets;
        for (const std::string& tip : tips) {
            bindings += fmt::format("{{tipData: test/tips/{0}, clickTarget: {0}}}, ", tip);
            targets += fmt::format("{}: {{Element: [100, 100]}}, ", tip);
        }
        Spawn(fmt::format("Canvas: {{}}\nTipProvider: {{sceneTips: [{}]}}\nchildren: {{{}}}", bindings, targets));
        Step(3);
    }
    /// What the hand is on after that long, if anything.
    std::string ShownAfter(float seconds) {
        Wait(seconds);
        return Find<HandView>() ? Find<HandView>()->GetObject().Parent()->Name() : "";
    }
    static void SetBox(bool open) { TipManager::Instance()->UpdateContext("Box", open); }
};

TEST_F(TipsTest, ATipWaitsForItsContextAndGoesWithIt) {
    Provide({"inside"});
    EXPECT_EQ(ShownAfter(2), "");
    SetBox(true);
    // The two seconds spent waiting for the box do not count: the delay starts when the context
    // opens, so the tip is due between 0.9 and 1.1 seconds from here.
    EXPECT_EQ(ShownAfter(0.9f), "");
    EXPECT_EQ(ShownAfter(0.2f), "inside");
    SetBox(false);
    EXPECT_EQ(ShownAfter(0.05f), "");
    SetBox(true);
    EXPECT_EQ(ShownAfter(1.1f), "inside");
}

TEST_F(TipsTest, AnUrgentTipInterruptsAndTheOthersResumeInOrder) {
    Provide({"plain", "inside", "other", "urgent"});
    EXPECT_EQ(ShownAfter(1.1f), "plain");
    SetBox(true);
    EXPECT_EQ(ShownAfter(1.1f), "urgent");
    // Reported while it waits behind the urgent tip, this one loses its turn. The queue goes on
    // with the interrupted tip and then with the other.
    PlayerDiscoveryService::Report("inside");
    EXPECT_EQ(ShownAfter(0.1f), "urgent");
    PlayerDiscoveryService::Report("urgent");
    EXPECT_EQ(ShownAfter(1.1f), "plain");
    PlayerDiscoveryService::Report("plain");
    EXPECT_EQ(ShownAfter(1.1f), "other");
}

TEST_F(TipsTest, ABriefTipComesBackUntilTheSceneChanges) {
    Provide({"brief", "plain"});
    // Counted from the start, the tip shows from 1 to 3 seconds, is missing at 3.5, and is back at
    // 4.5 after another delay of one second. It returns ahead of the plain tip, which is still
    // waiting.
    EXPECT_EQ(ShownAfter(1.5f), "brief");
    EXPECT_EQ(ShownAfter(2), "");
    EXPECT_EQ(ShownAfter(1), "brief");
    SceneControl::Instance()->LoadScreen("Stage", false, false, Characters::NONE);
    EXPECT_EQ(ShownAfter(0.05f), "");
    EXPECT_EQ(TipManager::Instance()->State(), TipManager::TipState::Idle);
}

TEST_F(TipsTest, DiscoveriesOutliveTheRun) {
    // The repeated report is stored once, and the ids keep the order of their first report.
    for (const char* id : {"plain", "brief", "plain"}) PlayerDiscoveryService::Report(id);
    Restart();
    Boot();
    Open("Stage");
    EXPECT_EQ(Use<Preferences>().GetString("PlayerDiscoveredTips"), "plain|brief");
    Provide({"plain", "brief", "other"});
    EXPECT_EQ(ShownAfter(1.1f), "other");
}

TEST_F(TipsTest, ABannerStandsBesideItsTargetInTheNearestLanguage) {
    // The banner has no Russian text, so it falls back to the English one.
    UserInfo::Instance().GameSettings().SetCurrentLanguage("ru");
    Provide({"banner"});
    Wait(1.1f);
    const Ref<TipView> banner = Find<TipView>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->GetComponentInDescendants<Text>()->GetText(), "Tap here");
    EXPECT_TRUE(Find("Down") && !Find("Right"));
    // An arrow that points down needs the banner above its target: the lower edge of the one lies
    // over the upper edge of the other.
    EXPECT_GT(banner->GetComponent<Element>()->WorldBox().min.y,
              banner->GetObject().Parent()->GetComponent<Element>()->WorldBox().max.y);
    PlayerDiscoveryService::Report("banner");
    Step();
    EXPECT_FALSE(banner);

    EXPECT_EQ(Assets::Load<GameTipSO>("test/tips/banner")->BannerTextIn("fr"), "Touche ici");
    EXPECT_EQ(Assets::Load<GameTipSO>("test/tips/plain")->BannerTextIn("fr"), "MISSING TEXT");
}

TEST_F(TipsTest, TheHandStrokesInItsParentsSpaceAndLeavesItsTrailBehind) {
    const Ref<Object> parent = Spawn("{position: [1, 1], scale: 2}");
    const Ref<HandView> hand = HandManager::Get()->CreateHandDragLocal({0, 0}, {1, 0}, 1, true, parent);
    const Ref<Trail> trail = hand->GetComponentInDescendants<Trail>();
    Wait(1.2f);
    // The end of the stroke, (1, 0), is doubled by the parent's scale and moved by its position: 1
    // + 2 * 1 = 3 across, and 1 up.
    EXPECT_EQ(Vec2(hand->GetObject().Position()), Vec2(3, 1));
    // The trail is detached from the hand, so destroying the hand does not take it along; it has
    // to vanish by itself, as checked below.
    EXPECT_FALSE(trail->GetObject().Parent());

    parent->SetActive(false);
    parent->SetActive(true);
    Wait(0.1f);
    // The stroke runs from 1 to 3 in world space, so a hand left of 2 is in its first half again.
    EXPECT_LT(hand->GetObject().Position().x, 2) << "it starts over after being hidden";
    HandManager::Get()->DestroyHand();
    Wait(1);
    EXPECT_FALSE(hand);
    EXPECT_FALSE(trail);
}

TEST_F(TipsTest, ANewRequestTakesTheHandOutOfItsStroke) {
    const Ref<HandView> hand = HandManager::Get()->CreateHandDrag({0, 0}, {4, 0}, 1, true);
    Wait(0.3f);
    EXPECT_EQ(HandManager::Get()->CreateHandClick({-2, 1}), hand);
    // Long enough for a stroke left running to pull the hand away from the click.
    Wait(2);
    EXPECT_EQ(Vec2(hand->GetObject().Position()), Vec2(-2, 1));
    EXPECT_FALSE(Find<Trail>());
}

}  // namespace
}  // namespace mimsy
