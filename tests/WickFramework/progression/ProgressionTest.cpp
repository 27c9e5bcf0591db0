/*
 * Follows currency, experience and a reward timer, including what is saved and found again after a
 * restart. Each helper spawns one of the three systems from text. Currency amounts and level
 * numbers are collected in the same list, which outlives a restart within a test, so its final
 * content shows every announcement in order.
 */
#include "WickFramework/data/DataManager.h"
#include "WickFramework/effects/ParticleCollision.h"
#include "WickFramework/progression/CurrencyManager.h"
#include "WickFramework/progression/TimerBar.h"
#include "WickFramework/progression/XPManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/text/WorldText.h"
#include "support/GameTest.h"

namespace wick {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

class ProgressionTest : public GameTest {
protected:
    ProgressionTest() {
        AddContent("gems", R"(
Particles: {playOnEnable: false, pull: 12, style: {sprites: [effects/bits/dot], life: 5}}
ParticleCollision: {}
)");
    }

    Ref<CurrencyManager> Purse() {
        Spawn(R"(
FXCoreManager: {}
CurrencyManager: {_currencySettings: {GameCurrencies: [{Id: Diamonds, InitialAmount: 3, VFX: gems}]}}
)");
        const auto purse = CurrencyManager::Get();
        purse->OnCurrencyChanged.Subscribe(*purse, [this](const auto& data) { heard.push_back(data.Amount); });
        return purse;
    }
    // Reads the file rather than the manager, which reveals when a change is really saved.
    static int SavedDiamonds() { return DataManager::LoadDataList<GameCurrencyData>(DataPath::Currency)->at(0).Amount; }

    Ref<XPManager> Levels(const std::string& thresholds) {
        Spawn("XPManager: {_xpSettings: {LevelXPThreshold: " + thresholds + "}}");
        const auto levels = XPManager::Get();
        levels->OnLevelUp.Subscribe(*levels, [this](int level, float) { heard.push_back(level); });
        return levels;
    }

    Ref<TimerBar> Bar() {
        // A fixed clock makes the remaining time predictable.
        Device().SetClock({2026, 3, 10});
        Spawn("Camera: {}");
        AddContent("key", "{BoxCollider: {size: 1}, AppDefaultButton: {}, children: {Face: {}}}");
        // The skip button's event leads straight to the successful skip. The reward button stays
        // hidden until the timer ends.
        const Ref<Object> bar = Spawn(R"(
TimerBar:
  {_getRewardButton: Reward, _skipTimeButton: Skip, _progressBar: Bar, _label: Label, _progressFill: Fill,
   _skipFullTimeWithAD: false, OnSkipTimePressEvent: [TimerBar.OnSuccessfulSkipTime]}
children:
  Bar: {children: {Label: {WorldText: {}}, Fill: {}}}
  Skip: {extends: key, position: [2, 0]}
  Reward: {extends: key, position: [-2, 0], active: false}
)");
        return bar->GetComponent<TimerBar>();
    }
    static engine::Device& Device() { return engine::Use<engine::Device>(); }

    std::vector<int> heard;
};

TEST_F(ProgressionTest, ABalanceStopsAtZeroSurvivesARestartAndIgnoresAnUnknownCurrency) {
    // Taking 5 from 3 stops at 0. After the restart the saved 0 must win over the initial amount
    // of 3.
    Purse()->SubstractCurrency("Diamonds", 5);
    Restart();
    const auto purse = Purse();
    purse->AddCurrency("Gold", 2, Vec2(0, 0));
    purse->StartRoutine(purse->AddCurrencyOverTime("Gold", {0, 0}));
    EXPECT_FALSE(purse->HasCurrency("Gold") || purse->GetCurrencyIcon("Gold") || purse->HasCurrency("Diamonds"));
    // Four calls name Gold, and three problems are reported in all. None of them announces an
    // amount, so the list holds just the 0.
    EXPECT_THAT(TakeProblems(), AllOf(testing::SizeIs(3), Each(HasSubstr("Specified currency Gold doesn't exist"))));
    EXPECT_THAT(heard, ElementsAre(0));
}

TEST_F(ProgressionTest, FlyingCurrencyIsAnnouncedAndSavedOnArrivalOrAtOnceWhenNothingFlies) {
    const auto purse = Purse();
    purse->AddCurrency("Diamonds", 100, Vec2(2, 0));
    Find<ParticleCollision>()->SetCollider(&purse->GetObject());
    // While the gems are still flying, the file keeps the old amount.
    EXPECT_EQ(SavedDiamonds(), 3);
    ASSERT_TRUE(WaitUntil([&] { return SavedDiamonds() == 103; }));
    // A negative amount sends nothing flying, so 103 - 3 = 100 is saved immediately.
    purse->AddCurrency("Diamonds", -3, Vec2(2, 0));
    EXPECT_EQ(SavedDiamonds(), 100);
    EXPECT_THAT(heard, ElementsAre(103, 100));
}

TEST_F(ProgressionTest, TheDeveloperKeyNeedsTheEditorFlag) {
    Purse();
    // Without the flag the key does nothing. With it the balance grows by 50, from 3 to 53.
    for (const auto& [isEditor, diamonds] : {std::pair(false, 3), {true, 53}}) {
        engine::RunOptions::Current().editor = isEditor;
        engine::InputFeed::Key("C", true);
        Step();
        // The key has to be released, or the next round would not see a fresh press.
        engine::InputFeed::Key("C", false);
        Wait(1);
        EXPECT_EQ(SavedDiamonds(), diamonds);
    }
}

TEST_F(ProgressionTest, LevelsComeOneAtATimeAndNeverPassTheLastThreshold) {
    auto levels = Levels("[10, 30, 60]");
    levels->AddXP(4);
    EXPECT_FLOAT_EQ(levels->CurrentNormalizedXP(), 0.4f);
    // The total of 74 is beyond all three thresholds, yet one call raises a single level.
    levels->AddXP(70);
    EXPECT_THAT(heard, ElementsAre(1));
    levels->AddXP(0);
    levels->AddXP(5);
    levels->SendEventsAndSaveData();
    // At level 2 the threshold is 60, and 60 - 74 = -14. The 5 was therefore not counted, as the
    // total had already passed the last threshold.
    EXPECT_EQ(levels->GetXPLeftToLevelUp(), -14);

    Restart();
    // The shorter list has no threshold for the saved level 2. That counts as completed, with
    // nothing left to earn and no further announcement.
    levels = Levels("[10]");
    levels->SendEventsAndSaveData();
    EXPECT_TRUE(levels->GameCompleted());
    EXPECT_EQ(levels->CurrentLevel(), 2);
    EXPECT_EQ(levels->GetXPLeftToLevelUp(), 0);
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(ProgressionTest, TheTimerIsSkippedByHalvesAndCollectedByTouch) {
    const auto bar = Bar();
    bar->OnCollectReward.Subscribe(*bar, [&](bool) { heard.push_back(2); });
    bar->StartTimer(600, Device().LocalNow().PlusSeconds(-100), *bar, [&] { heard.push_back(1); });
    // Ignored, because a timer is already running. Of the 600 s, 100 have passed; one frame later
    // slightly less than 500 remain, shown as 8m 19s.
    bar->StartTimer(5);
    Step();
    EXPECT_EQ(Find<engine::WorldText>()->GetText(), "8m 19s");

    Tap(*Find("Skip"));
    Step(3);
    // The first skip brings the bar to half, and the second finishes it.
    EXPECT_NEAR(Find("Fill")->LocalScale().x, 0.5, 0.01);
    Tap(*Find("Skip"));
    // Find does not return hidden objects, so the failed lookup means the bar has been switched
    // off.
    ASSERT_TRUE(bar->IsFinished() && !Find("Bar"));
    Step();
    Tap(*Find("Reward"));
    Step(2);
    EXPECT_TRUE(Find("Bar") && Find("Skip") && !Find("Reward"));
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(ProgressionTest, ATimerThatRanOutWhileAwayIsFullAndNoMore) {
    const auto bar = Bar();
    // Taken before the timer starts, since a finished timer hides the bar and lookups by name
    // would fail.
    const Ref<Object> fill = Find("Fill");
    bar->StartTimer(60, Device().LocalNow().PlusDays(-2));
    Step();
    EXPECT_TRUE(bar->IsFinished());
    // Two days are 2880 times the 60 s, but the fill stops at 1.
    EXPECT_EQ(fill->LocalScale().x, 1);
    // Hours appear only when there are some, seconds have two digits, and fractions are cut off:
    // 59.9 becomes 59.
    for (const auto& [seconds, text] : {std::pair(3725.0, "1h 2m 05s"), {3599, "59m 59s"}, {59.9, "0m 59s"}}) {
        EXPECT_EQ(TimerBar::SecondsToString(seconds), text);
    }
}

}  // namespace
}  // namespace wick
