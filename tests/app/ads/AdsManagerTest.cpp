/*
 * A scripted ad provider stands behind the real ads manager, so each test decides whether loads
 * and shows succeed and then counts what the provider was told to do. Requests go through the
 * fixture, which counts how often the game was allowed to continue. Comparing that count with the
 * number of shows tells a skipped ad from a shown one. Time matters throughout, since cooldowns,
 * retries and countdowns run on the waits between requests.
 */
#include "app/ads/AdsManagerMimsy.h"
#include "app/ads/AdsSettings.h"
#include "engine/ads/StandInAdProvider.h"
#include "support/GameTest.h"

namespace mimsy {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using Load = AdScript::Load;
using Show = AdScript::Show;

// Just over fifteen seconds: a request after 14 seconds is still held back by the cooldown.
constexpr float kPastCooldown = 15.2f;

class AdsTest : public GameTest {
protected:
    static AdScript& Script() { return Use<StandInAdProvider>().Script(); }
    static const StandInAdProvider::Record& Told() { return Use<StandInAdProvider>().Told(); }
    // A format that was never shown counts as 0, whereas the count of loads throws if that format
    // was never loaded.
    static int Shows(AdFormat format) { return Told().shows.contains(format) ? Told().shows.at(format) : 0; }
    static int Loads(AdFormat format) { return Told().loads.at(format); }

    /// Its settings may be changed until the next frame.
    void Create(const AdScript& script) {
        // The script has to be in place before the manager is spawned, so that its startup already
        // meets the scripted results.
        Script() = script;
        _ads = Spawn("extends: ads/manager")->GetComponent<AdsManagerMimsy>();
    }

    /// Ready for an interstitial to be shown at the first request.
    void Start(const AdScript& script) {
        Create(script);
        // This must come before the wait, whose frames end the time in which settings may be
        // changed.
        _ads->GetSettings().SkipFirstIntersitial = false;
        Wait(kPastCooldown);
    }

    void Request() {
        _ads->TriggerInterstitialWaterfall(_caller, [this] { ++_continued; });
    }
    void RequestAt(MimsyAdType place) {
        _ads->PlayInterstitial(place, _caller, [this] { ++_continued; });
    }

    Ref<AdsManagerMimsy> _ads;
    // As a member it lives as long as the test, so callbacks tied to it are not lost halfway.
    Entity _caller;
    int _continued = 0;
};

TEST_F(AdsTest, AsShippedItDeclaresAChildAudienceAndHasNothingToShow) {
    // The provider's own script is handed back unchanged, so this runs on its defaults.
    Start(Script());
    Request();

    // A waterfall that finds no ad must still let the game go on.
    EXPECT_EQ(_continued, 1);
    EXPECT_EQ(Shows(AdFormat::Interstitial), 0);
    EXPECT_THAT(Logged(), Contains(HasSubstr("The whole waterfall failed")));
    EXPECT_THAT(Told().metaData, ElementsAre(Pair("disable_ad_id", "true"), Pair("do_not_sell", "true"),
                                             Pair("is_child_directed", "true")));
}

TEST_F(AdsTest, TheCooldownsAndTheFirstRequestOfARunShowNothing) {
    Create({.interstitial = Load::Succeeds, .show = Show::Watched});
    // The first request comes at 14 seconds, inside the cooldown, and the second at 16, where it
    // is skipped as the first of the run. Both continue at once without an ad.
    Wait(14);
    Request();
    Wait(2);
    Request();
    EXPECT_EQ(_continued, 2);
    EXPECT_EQ(Shows(AdFormat::Interstitial), 0);

    Request();
    EXPECT_EQ(_continued, 2) << "It waits for the close";
    Wait(14);
    EXPECT_EQ(_continued, 3);

    // This one falls within the cooldown again, so it continues at once and the number of shows
    // stays at 1.
    Request();
    EXPECT_EQ(_continued, 4);
    EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
    Wait(2);
    Request();
    EXPECT_EQ(Shows(AdFormat::Interstitial), 2);
}

TEST_F(AdsTest, AnInterstitialThatFailsToShowContinuesAndALaterOneShows) {
    Start({.interstitial = Load::Succeeds, .show = Show::Fails});
    Request();
    Wait(kPastCooldown);
    EXPECT_EQ(_continued, 1);

    // The script is changed while the manager runs, so later shows use the new result without a
    // restart.
    Script().show = Show::Watched;
    for (int request = 0; request < 2; ++request) {
        Request();
        Step(3);
    }
    EXPECT_EQ(_continued, 3);
    EXPECT_EQ(Shows(AdFormat::Interstitial), 2);
}

TEST_F(AdsTest, FailuresAreRetriedWithoutTheRetriesMultiplying) {
    Create({.initialiseFails = true, .interstitial = Load::Fails, .rewarded = Load::Fails});
    // One attempt at the start and one retry make 2 after six seconds. The third attempt succeeds,
    // so the long wait that follows adds no fourth.
    Wait(6);
    EXPECT_EQ(Told().initialisations, 2);
    Script().initialiseFails = false;
    Wait(5 + kPastCooldown);
    EXPECT_EQ(Told().initialisations, 3);

    // Five failing requests in a row could each start a chain of retries. Exactly two more loads
    // in seven seconds show that they share one.
    for (int request = 0; request < 5; ++request) Request();
    const int loads = Loads(AdFormat::Interstitial);
    Wait(7);
    EXPECT_EQ(Loads(AdFormat::Interstitial), loads + 2);
    EXPECT_EQ(Loads(AdFormat::Rewarded), 2);
}

TEST_F(AdsTest, ARewardedRequestEndsOnceInARewardOrAFailure) {
    struct Case {
        const char* name;
        AdScript script;
        bool showsVideo;
        std::vector<std::string> heard;
    };
    // The boolean is both the value returned by the request and whether another rewarded video is
    // ready afterwards. An interstitial used instead returns false and still earns the reward,
    // even when it is skipped.
    const Case cases[] = {
        {"watched", {.rewarded = Load::Succeeds, .show = Show::Watched}, true, {"reward", "shop"}},
        {"skipped", {.rewarded = Load::Succeeds, .show = Show::Skipped}, true, {"failure"}},
        {"not shown", {.rewarded = Load::Succeeds, .show = Show::Fails}, true, {"failure"}},
        {"an interstitial instead", {.interstitial = Load::Succeeds, .show = Show::Skipped}, false, {"reward"}},
        {"nothing loaded", {}, false, {"failure"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh game for each case keeps cooldowns, counts and loaded ads from leaking into the
        // next.
        Restart();
        Start(each.script);
        std::vector<std::string> heard;
        const Entity caller;
        // The event and both callbacks write to the same list, which therefore also checks their
        // order: the reward comes before the origin "shop".
        _ads->OnRewardedShown.Subscribe(caller, [&](const std::string& origin) { heard.push_back(origin); });

        const auto note = [&](const char* what) { return [&heard, what] { heard.emplace_back(what); }; };
        EXPECT_EQ(_ads->ShowRewardedVideo(caller, note("reward"), "shop", note("failure")), each.showsVideo);
        Wait(4);

        EXPECT_EQ(heard, each.heard);
        EXPECT_EQ(AdsManager::IsMediationRewardLoaded(), each.showsVideo) << "The next one is loaded";
    }
    EXPECT_THAT(Logged(), Contains(HasSubstr("Rewarded closed! reward? True")));
}

TEST_F(AdsTest, TheBannerStaysHiddenUntilItIsAskedFor) {
    Create({.banner = Load::Succeeds});
    _ads->GetSettings().UseBanner = true;
    // Asking this early has no lasting effect: ten frames later there is still no banner, and it
    // takes a second request to show one.
    _ads->ShowBanner();
    Step(10);
    EXPECT_FALSE(Find("TestBanner"));
    _ads->ShowBanner();
    EXPECT_TRUE(Find("TestBanner"));
    _ads->HideBanner();
    EXPECT_FALSE(Find("TestBanner"));
}

TEST_F(AdsTest, TheArcadeHasOneInterstitialAMinuteUnlessItIsSwitchedOff) {
    Start({.interstitial = Load::Succeeds, .show = Show::Watched});
    // The first request shows an ad and the one 59 seconds later only continues. After 61 seconds
    // the minute is over, so what holds the third back is the switch.
    RequestAt(MimsyAdType::ARCADE);
    Wait(59);
    RequestAt(MimsyAdType::ARCADE);
    EXPECT_EQ(_continued, 2);
    Wait(2);

    _ads->SetAdEnabled(true, false);
    RequestAt(MimsyAdType::ARCADE);
    EXPECT_EQ(_continued, 3);
    EXPECT_EQ(Shows(AdFormat::Interstitial), 1);

    // The refused request must not have started a new minute, so the next one shows an ad at once.
    _ads->SetAdEnabled(true, true);
    RequestAt(MimsyAdType::ARCADE);
    EXPECT_EQ(Shows(AdFormat::Interstitial), 2);
}

TEST_F(AdsTest, AHouseThatPollsCountsFromItsRequest) {
    Start({.interstitial = Load::Succeeds});
    _ads->SetTimers(30, 60);
    // The script names no result for the show, so the ad stays open until its close button is
    // tapped.
    _ads->PlayInterstitial(MimsyAdType::HOUSE, _caller);
    const auto isReady = [this] { return _ads->HouseAdReady(); };

    // Ten seconds, then 19, then up to 2 more add up to about 30 from the request. Counted from
    // the close at 10, the ad would not be ready before 40.
    EXPECT_FALSE(WaitUntil(isReady, 10));
    Tap(*Find("CloseTestAd"));
    EXPECT_FALSE(WaitUntil(isReady, 19));
    EXPECT_TRUE(WaitUntil(isReady, 2));

    _ads->PlayInterstitial(MimsyAdType::HOUSE, _caller);
    EXPECT_FALSE(WaitUntil(isReady, 29)) << "The countdown from the close was stopped";
}

}  // namespace
}  // namespace mimsy
