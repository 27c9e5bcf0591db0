#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/ads/AdProvider.h"

namespace engine {

class Object;
class StandInAdSettings;
class TestAdScreen;

/// How the stand-in answers. A test may change it at any time.
struct AdScript {
    enum class Load { StaysOpen, Fails, Succeeds };
    /// Only `OnScreen` draws anything and waits for the player. `Watched` earns a video's reward; `Skipped` does not.
    enum class Show { OnScreen, Watched, Skipped, Fails };

    bool initialiseFails = false;
    Load interstitial = Load::StaysOpen;
    Load rewarded = Load::StaysOpen;
    Load banner = Load::StaysOpen;
    Show show = Show::OnScreen;
    std::string error = "No advertisement";
};

/// Takes the place of an advertising network, and never touches the internet. Unless StandInAdSettings asks for test
/// advertisements its loads stay open for ever: there is nothing to show, and nothing for the game to retry.
class StandInAdProvider final : public AdProvider {
public:
    /// What the game has told it so far.
    struct Record {
        std::map<std::string, std::string> metaData;
        std::string appKey;
        std::string bannerUnit;
        int initialisations = 0;
        std::map<AdFormat, int> loads;
        std::map<AdFormat, int> shows;
        bool wasIntegrationChecked = false;
        bool wasTestSuiteOpened = false;
        bool isPaused = false;
    };

    StandInAdProvider();

    AdScript& Script() { return _script; }
    const Record& Told() const { return _told; }

    void SetMetaData(const std::string& key, const std::string& value) override { _told.metaData[key] = value; }
    void Initialise(const std::string& appKey, const std::string& userId, std::vector<AdFormat> formats) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _hasInterstitial; }
    void ShowInterstitial() override;

    void LoadRewarded() override;
    bool IsRewardedAvailable() const override { return _hasRewarded; }
    void ShowRewarded() override;

    void CreateBanner(const std::string& adUnit) override { _told.bannerUnit = adUnit; }
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;

    void CheckIntegration() override { _told.wasIntegrationChecked = true; }
    void OpenTestSuite() override { _told.wasTestSuiteOpened = true; }
    void SetApplicationPaused(bool paused) override { _told.isPaused = paused; }

    void Run(Phase phase) override;

private:
    using Action = std::function<void()>;
    using Failure = Event<const std::string&>;
    struct Answer {
        std::int64_t askedInFrame;
        Action deliver;
    };

    void Later(Action deliver);
    void Load(AdFormat format, AdScript::Load outcome, Action onLoaded, Action onFailed);
    /// Uses up `isLoaded`. `onClosed` hears whether it was watched for long enough.
    void Show(AdFormat format, bool& isLoaded, Failure& onFailed, std::function<void(bool)> onClosed);
    void OpenScreen(std::function<void(bool)> onClosed);
    void ReportNoRewarded();

    Ref<StandInAdSettings> _settings;
    AdScript _script;
    Record _told;
    std::deque<Answer> _answers;
    bool _hasInterstitial = false;
    bool _hasRewarded = false;
    bool _hasReportedNoRewarded = false;
    Ref<TestAdScreen> _screen;
    Ref<Object> _banner;
};

}  // namespace engine
