/*
 * Runs the cross promotion against a local server that hands out the app list and its pictures,
 * and checks what is offered, fetched and cached. A test serves a list, starts the ads manager
 * with the server's address and then waits for a banner or a log line. Lists are built from one
 * sound app element that tests spoil by replacing text. Two clocks matter: downloads need real
 * time, while retries and animations follow the game's time.
 */
#include <numeric>
#include <thread>

#include "app/ads/AdsManager.h"
#include "app/promotion/CrossPromoManager.h"
#include "app/promotion/GameApp.h"
#include "engine/net/LoopbackServer.h"
#include "engine/platform/Device.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Files.h"
#include "support/ShellTest.h"

namespace mimsy {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Replaces the first occurrence only. The text must contain it: otherwise find returns npos and
// replace throws, so a mistyped piece can't leave an element unspoilt unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

class CrossPromoTest : public ShellTest {
protected:
    CrossPromoTest() {
        const files::Path file = Device::DataFolder() / "served.png";
        Bitmap(16, 9, {200, 80, 40, 255}).SavePng(file);
        // The encoded bytes are kept, so that a cached file can later be compared with what was
        // served.
        _picture = files::Read(file);
        _server.Serve("/icon", _picture);
        _server.Serve("/banner", _picture);
        _server.Serve("/junk", "No picture");
    }

    /// A sound element of the list, for a test to spoil.
    std::string App(const std::string& id) const {
        // The id also goes into the store address and the English title, which lets tests tell
        // apps apart by either. Icon and banner use two spellings of active, "1" and "true", and
        // both have to be accepted.
        return fmt::format(R"(<app id="{0}"><appbundleid>com.wick.other</appbundleid>
            <googleplayurl>https://store.example/{0}</googleplayurl><applestoreurl/>
            <icon active="1">{1}</icon><banner active="true">{2}</banner>
            <title><translation lang="de">Spiel</translation><translation lang="en">Game {0}</translation></title>
            </app>)",
                           id, _server.Url("/icon"), _server.Url("/banner"));
    }

    // Serving the list again replaces the earlier answer, which the retry test uses to change it
    // between requests.
    void ServeList(const std::string& apps) { _server.Serve("/list", "<moreapps>" + apps + "</moreapps>"); }

    /// The game's ads manager, given the server's address.
    void Start(const std::string& prepacked = "") {
        // Doubled braces become single ones in the scene text. With no prepacked entry the list is
        // simply [].
        Spawn(
            fmt::format("extends: ads/manager\nchildren:\n  Promotion:\n"
                        "    CrossPromoManager: {{serverFileURI: '{}', PrepackedBanners: [{}]}}",
                        _server.Url("/list"), prepacked));
        // Looked up on each start, because a restart leaves the former manager behind.
        _promotion = Find<CrossPromoManager>();
    }

    /// Downloads take real time, which stepping alone hardly lets pass.
    bool AwaitNetwork(const std::function<bool()>& condition) {
        // The pause is part of the condition, so each check comes after at least a millisecond of
        // real time.
        const auto afterAPause = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        };
        return WaitUntil(afterAPause, 100);
    }

    // Counts the log lines that hold the text. Asking for two tells a second failure from the
    // first.
    bool AwaitLine(const std::string& text, int times = 1) {
        const auto hasText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
        return AwaitNetwork([&] { return std::ranges::count_if(Logged(), hasText) >= times; });
    }

    // A set fullScreenBanner on one app is enough, so with several apps the others may still be
    // loading.
    bool AwaitBanner() {
        const auto hasBanner = [](const Ref<GameApp>& app) { return bool(app->fullScreenBanner); };
        return AwaitNetwork([&] { return std::ranges::any_of(_promotion->Apps(), hasBanner); });
    }

    std::vector<std::string> ListedIds() const {
        std::vector<std::string> ids;
        for (const Ref<GameApp>& app : _promotion->Apps()) ids.push_back(app->id);
        return ids;
    }

    LoopbackServer _server;
    std::string _picture;
    Ref<CrossPromoManager> _promotion;
};

TEST_F(CrossPromoTest, TheShippedGameAsksForNoList) {
    Boot();
    Wait(1);
    // A request for the empty address would fail, and say so.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A failure would have arrived during the real pause, and these steps give the game a chance
    // to report it.
    Step(2);

    EXPECT_THAT(Logged(), Not(Contains(HasSubstr("Error downloading"))));
    EXPECT_THAT(Find<CrossPromoManager>()->Apps(), IsEmpty());
}

TEST_F(CrossPromoTest, TheBannerStandsInForAnInterstitialUntilItIsClosed) {
    ServeList(App("kites"));
    Start();
    ASSERT_TRUE(AwaitBanner());
    Wait(16);
    const Entity caller;
    int continued = 0;
    AdsManager::TriggerAdWaterfall(caller, [&] { ++continued; });
    Step();

    // This tap falls beside the picture. The single opened address below shows that it opened
    // nothing, and the count that it didn't close the banner.
    Tap({5, 5});
    Touch("Frame/Picture");
    EXPECT_THAT(Use<UrlOpener>().Opened(), ElementsAre("https://store.example/kites"));
    EXPECT_EQ(continued, 0);

    // The position is taken before the first tap, because the button may be gone by the second.
    // Both taps together must continue the game once.
    const Vec2 close = PixelOf(*Find("CloseBanner"));
    Tap(close);
    Tap(close);
    Wait(1);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Find("PromotionBanner"));
}

TEST_F(CrossPromoTest, TheBannerEarnsTheRewardWhenThereIsNoVideo) {
    ServeList(App("kites"));
    Start();
    ASSERT_TRUE(AwaitBanner());
    const Entity caller;
    int rewards = 0;
    // The last callback fails the test if it runs. The reward is due when the banner closes, not
    // when it appears.
    AdsManager::DisplayRewardedVideo(caller, [&] { ++rewards; }, "shop", [] { ADD_FAILURE(); });
    Step();
    EXPECT_EQ(rewards, 0);

    Touch("CloseBanner");
    EXPECT_EQ(rewards, 1);
}

TEST_F(CrossPromoTest, TheButtonOpensAPanelWhoseEntriesOpenTheStore) {
    ServeList(App("kites") + App("boats"));
    Start();
    // The list has titles in German and English only, so French has to fall back to "Game boats".
    _promotion->SetLanguage("fr");
    AdsManager::Instance()->ShowMoreAppsButton();
    ASSERT_TRUE(AwaitBanner());

    Touch("MoreAppsButton");
    EXPECT_EQ(TextOf("boats/Card/Name"), "Game boats");
    Touch("Apps/boats");
    EXPECT_THAT(Use<UrlOpener>().Opened(), ElementsAre("https://store.example/boats"));
    Touch("ClosePanel");
    EXPECT_FALSE(_promotion->IsMoreAppsPanelOpen());
}

TEST_F(CrossPromoTest, OnlyTheSoundAppsOfAHostileListAreKept) {
    const files::Path local = Device::DataFolder() / "served.png";
    // Each element is spoilt in one respect: an id unfit for a file name, an address of another
    // scheme, a missing element, a picture that is none or can't be found, or the game's own
    // identifier.
    const std::string spoilt[] = {
        App("../outside"),
        App((Device::DataFolder() / "absolute").string()),
        App(""),
        Replaced(App("local"), _server.Url("/icon"), "file://" + local.string()),
        Replaced(App("ftp"), _server.Url("/banner"), "ftp://127.0.0.1/banner"),
        Replaced(App("script"), "https://store.example", "javascript:alert(1)//"),
        Replaced(App("mail"), "https://store.example", "mailto:a@store.example"),
        Replaced(App("incomplete"), "<applestoreurl/>", ""),
        Replaced(App("junk"), _server.Url("/icon"), _server.Url("/junk")),
        Replaced(App("gone"), _server.Url("/icon"), _server.Url("/gone")),
        Replaced(App("ourselves"), "com.wick.other", std::string(Device::AppIdentifier())),
    };
    // The sound app comes last, so a bad element must not end the reading of the list.
    ServeList(std::accumulate(std::begin(spoilt), std::end(spoilt), std::string()) + App("kites"));
    Start();
    ASSERT_TRUE(AwaitBanner());

    EXPECT_THAT(ListedIds(), ElementsAre("kites"));
    // Most of the spoilt apps name the same icon address. A single request shows that they are
    // dropped before their icon is fetched.
    EXPECT_EQ(_server.RequestCount("/icon"), 1);
    // Icons are stored under the id plus "_icon", so the first name would lie outside the data
    // folder.
    for (const char* name : {"../outside_icon", "absolute_icon", "junk_icon"}) {
        EXPECT_FALSE(files::IsFile(Device::DataFolder() / name)) << name;
    }
}

TEST_F(CrossPromoTest, ABannerThatIsInactiveOrNoPictureIsNotOffered) {
    // Spelling counts: "True" does not make a banner active, though "true" does. The replacement
    // hits the banner alone, since the icon says "1".
    ServeList(Replaced(App("junk"), _server.Url("/banner"), _server.Url("/junk")) +
              Replaced(App("inactive"), R"("true")", R"("True")"));
    Start();
    // Waiting for this line makes sure the bad picture has arrived. Checked earlier, the promotion
    // would be unready merely because nothing was loaded.
    ASSERT_TRUE(AwaitLine("No picture for junk_banner"));
    Step(2);

    EXPECT_FALSE(_promotion->IsCrossPromoReady());
}

TEST_F(CrossPromoTest, AFailedOrMalformedListIsFetchedAgainAndItsBannerLoaded) {
    _server.Serve("/list", "Sorry", 500);
    Start();
    ASSERT_TRUE(AwaitLine("retrying in 10 seconds"));
    // The next answer is broken in another way: its app element is never closed. It is in place
    // before the ten seconds are over.
    _server.Serve("/list", "<moreapps><app></moreapps>");
    Wait(9);
    // After nine of the ten seconds there must be no second request yet.
    EXPECT_EQ(_server.RequestCount("/list"), 1);
    ASSERT_TRUE(AwaitLine("retrying in 10 seconds", 2));

    ServeList(App("kites"));
    Wait(10);
    EXPECT_TRUE(AwaitBanner());
    // One request each for the error, the malformed list and the sound one.
    EXPECT_EQ(_server.RequestCount("/list"), 3);
}

TEST_F(CrossPromoTest, ALaterRunFetchesOnlyThePictureThatIsDamagedInTheCache) {
    ServeList(App("kites"));
    Start();
    ASSERT_TRUE(AwaitBanner());
    const files::Path cached = Device::DataFolder() / "kites_banner";
    // Half a picture still exists as a file, so a check for existence alone would take it for a
    // good one.
    files::Replace(cached, _picture.substr(0, _picture.size() / 2));

    Restart();
    Start();
    ASSERT_TRUE(AwaitBanner());

    EXPECT_EQ(_server.RequestCount("/icon"), 1);
    // The banner is fetched in the first run and again to mend it, while the icon still comes from
    // the cache.
    EXPECT_EQ(_server.RequestCount("/banner"), 2);
    EXPECT_EQ(files::Read(cached), _picture);
}

TEST_F(CrossPromoTest, ABannerThatComesWithTheGameIsUsedUnlessTheListForbidsIt) {
    // The order matters. The first round downloads no banner and so leaves none in the cache, and
    // the server's count runs on, which makes 1 the total of both rounds.
    for (const bool isForbidden : {false, true}) {
        ServeList(Replaced(App("kites"), "<banner", isForbidden ? R"(<banner ignoreCached="")" : "<banner"));
        Restart();
        Start("{id: kites, sprite: town/sky}");
        ASSERT_TRUE(AwaitBanner());
        EXPECT_EQ(_server.RequestCount("/banner"), isForbidden ? 1 : 0);
    }
}

}  // namespace
}  // namespace mimsy
