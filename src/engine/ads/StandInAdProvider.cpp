/*
 * Answers requests for advertisements from a script, without a network. Loads and shows are
 * counted, and their outcome is queued through Later; Run delivers it in the Loads phase of a
 * later frame, so that no event is raised inside the call that caused it. A show on screen is
 * queued only once the test screen closes.
 */
#include "engine/ads/StandInAdProvider.h"

#include "engine/ads/StandInAdSettings.h"
#include "engine/ads/TestAdScreen.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr std::string_view kSettingsName = "Stand-in ads";
const std::string kDescription = "Test advertisement";

}  // namespace

AdProvider& Ads() { return Use<StandInAdProvider>(); }

StandInAdProvider::StandInAdProvider() : _settings(Assets::Load<StandInAdSettings>(kSettingsName)) {
    if (_settings->showTestAds) _script.interstitial = _script.rewarded = _script.banner = AdScript::Load::Succeeds;
}

void StandInAdProvider::Initialise(const std::string& appKey, const std::string& /*userId*/,
                                   std::vector<AdFormat> /*formats*/) {
    _told.appKey = appKey;
    ++_told.initialisations;
    // The script is read on delivery, so a change made after the call still counts. A load's
    // outcome, in contrast, is fixed at the call.
    Later([this] { _script.initialiseFails ? OnInitialiseFailed.Raise(_script.error) : OnInitialised.Raise(); });
}

void StandInAdProvider::LoadInterstitial() {
    const auto loaded = [this] {
        _hasInterstitial = true;
        OnInterstitialReady.Raise(kDescription);
    };
    Load(AdFormat::Interstitial, _script.interstitial, loaded,
         [this] { OnInterstitialLoadFailed.Raise(_script.error); });
}

void StandInAdProvider::ShowInterstitial() {
    Show(AdFormat::Interstitial, _hasInterstitial, OnInterstitialShowFailed,
         [this](bool) { OnInterstitialClosed.Raise(kDescription); });
}

void StandInAdProvider::LoadRewarded() {
    const auto loaded = [this] {
        _hasRewarded = true;
        _hasReportedNoRewarded = false;
        OnRewardedAvailable.Raise(kDescription);
    };
    Load(AdFormat::Rewarded, _script.rewarded, loaded, [this] { ReportNoRewarded(); });
}

void StandInAdProvider::ReportNoRewarded() {
    // The first failed load is reported and later ones are silent, until a successful load clears
    // the mark.
    if (!_hasRewarded && !std::exchange(_hasReportedNoRewarded, true)) OnRewardedUnavailable.Raise();
}

void StandInAdProvider::ShowRewarded() {
    Show(AdFormat::Rewarded, _hasRewarded, OnRewardedShowFailed, [this](bool wasWatched) {
        if (wasWatched) OnRewarded.Raise();
        OnRewardedClosed.Raise();
    });
}

void StandInAdProvider::LoadBanner() {
    const auto loaded = [this] {
        // A repeated load uses the same banner again.
        if (!_banner) _banner = Instantiate(_settings->banner);
        Scenes::KeepAcrossLoads(*_banner);
        OnBannerLoaded.Raise();
    };
    Load(AdFormat::Banner, _script.banner, loaded, [this] { OnBannerLoadFailed.Raise(_script.error); });
}

void StandInAdProvider::ShowBanner() {
    if (_banner) _banner->SetActive(true);
}

void StandInAdProvider::HideBanner() {
    if (_banner) _banner->SetActive(false);
}

void StandInAdProvider::Run(Phase phase) {
    if (phase != Phase::Loads) return;
    // Answers are queued in the order of asking, so the first one from this frame ends the loop.
    // One asked for during a delivery waits for the next frame.
    while (!_answers.empty() && _answers.front().askedInFrame < Time::Frame()) {
        // Taken out of the queue before it runs, because its handlers may add new answers.
        const Action deliver = std::move(_answers.front().deliver);
        _answers.pop_front();
        Guard(this, deliver);
    }
}

void StandInAdProvider::Later(Action deliver) { _answers.push_back({Time::Frame(), std::move(deliver)}); }

void StandInAdProvider::Load(AdFormat format, AdScript::Load outcome, Action onLoaded, Action onFailed) {
    ++_told.loads[format];
    // StaysOpen matches neither line, so such a load is counted and never answered.
    if (outcome == AdScript::Load::Succeeds) Later(std::move(onLoaded));
    if (outcome == AdScript::Load::Fails) Later(std::move(onFailed));
}

void StandInAdProvider::Show(AdFormat format, bool& isLoaded, Failure& onFailed, std::function<void(bool)> onClosed) {
    ++_told.shows[format];
    // The exchange comes first, so the loaded advertisement is used up even when the show fails,
    // as it does while a screen is open.
    if (!std::exchange(isLoaded, false) || _screen || _script.show == AdScript::Show::Fails) {
        Later([this, &onFailed] { onFailed.Raise(_script.error); });
    } else if (_script.show == AdScript::Show::OnScreen) {
        OpenScreen(std::move(onClosed));
    } else {
        Later(std::bind_front(std::move(onClosed), _script.show == AdScript::Show::Watched));
    }
}

void StandInAdProvider::OpenScreen(std::function<void(bool)> onClosed) {
    _screen = Instantiate(_settings->screen);
    // A scene change must not take it, or "closed" would never come.
    Scenes::KeepAcrossLoads(_screen->GetObject());
    const double rewardTime = Time::PreciseUnscaledNow() + _settings->rewardSeconds;
    _screen->OnClosed.Subscribe(*this, [this, rewardTime, onClosed = std::move(onClosed)] {
        // The time is compared as the screen closes, not on delivery. With 5 reward seconds and an
        // opening at 100, closing at 104 earns nothing and at 105 the reward.
        Later(std::bind_front(onClosed, Time::PreciseUnscaledNow() >= rewardTime));
    });
}

}  // namespace engine
