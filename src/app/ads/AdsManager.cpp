// The ads manager's start, its banner and its ties to cross-promotion.

#include "app/ads/AdsManager.h"

#include "WickFramework/utilities/SoleInstance.h"
#include "app/ads/AdsSettings.h"
#include "app/promotion/CrossPromoManager.h"
#include "engine/ads/AdProvider.h"
#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/scene/Scenes.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kInitialiseRetrySeconds = 5;
#ifdef __ANDROID__
constexpr bool kIsAndroid = true;
#else
constexpr bool kIsAndroid = false;
#endif

}  // namespace

ENGINE_REGISTER(AdsManager);

void AdsManager::Describe(Schema<AdsManager>& schema) {
    schema.Extends<Component>()
        .Required("_adsSettings", &AdsManager::_adsSettings)
        .Required("_crossPromoManager", &AdsManager::_crossPromoManager);
}

Ref<AdsManager> AdsManager::Instance() {
    // Searches only while the reference is empty, which serves a caller that comes before
    // `OnCreate`. The copy found here still passes `KeepAsSoleInstance`, which accepts an instance
    // that is already itself.
    if (!_instance) _instance = Scenes::FindFirst<AdsManager>();
    return _instance;
}

AdsSettings& AdsManager::GetSettings() const { return *_adsSettings; }

// The pending events are static and hold one request each, so the old callback has to go before
// the new one is added; otherwise one ending would run both.
void AdsManager::Replace(Event<>& pending, const Entity& owner, Callback callback) {
    pending.Clear();
    pending.Subscribe(owner, std::move(callback));
}

void AdsManager::OnCreate() { wick::KeepAsSoleInstance(*this, _instance); }

void AdsManager::OnStart() {
    // A later copy that is being destroyed must not subscribe or start the provider a second time.
    if (_instance != this) return;
    Ads().OnInitialised.Subscribe(*this, &AdsManager::OnProviderInitialised);
    Ads().OnInitialiseFailed.Subscribe(*this, &AdsManager::OnProviderFailed);
    // The audience flags and the test flag go in before `InitialiseProvider`, so that the provider
    // has them when it starts. The two subscriptions above come first for a like reason: neither
    // outcome can be missed.
    DeclareChildAudience();
    if (_adsSettings->TestMode) Ads().SetMetaData("is_test_suite", "enable");
    InitialiseProvider();
    SubscribeToInterstitials();
    SubscribeToRewarded();
    // The flag starts as true when nothing is to be skipped. With the setting on it starts as
    // false, and the first `DisplayInterstitial` uses that up instead of showing anything.
    _hasShownInterstitialThisSession = !_adsSettings->SkipFirstIntersitial;
}

void AdsManager::OnPause(bool paused) { Ads().SetApplicationPaused(paused); }

void AdsManager::DeclareChildAudience() const {
    for (const char* key : {"is_child_directed", "do_not_sell", "disable_ad_id"}) Ads().SetMetaData(key, "true");
}

void AdsManager::InitialiseProvider() {
    // The editor uses the Android key on whatever system it runs.
    const std::string& appKey = kIsAndroid || IsEditor() ? _adsSettings->AndroidAppID : _adsSettings->IOSAppID;
    Ads().Initialise(appKey, "", {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded});
}

void AdsManager::OnProviderInitialised() {
    LoadInterstitial();
    LoadRewarded();
    if (IsBannerEnabled()) CreateBanner();
    if (_adsSettings->TestMode) {
        Ads().CheckIntegration();
        Ads().OpenTestSuite();
    }
    // The cool-down also runs from the start, so a waterfall requested right after it only runs
    // its callback.
    StartCooldown();
}

void AdsManager::OnProviderFailed(const std::string& error) {
    Log::Info("[ADS] The SDK failed to initialise: {}", error);
    // Each failure books one more attempt, so the retries go on until the provider starts.
    After(*this, Seconds(kInitialiseRetrySeconds), [this] { InitialiseProvider(); });
}

void AdsManager::CreateBanner() {
    Ads().CreateBanner(_adsSettings->BannerADUnit);
    Ads().OnBannerLoaded.Subscribe(*this, [this] {
        // Loading alone must not leave the banner on screen, so it is hidden until `ShowBanner` is
        // called. The flag has to be set first, because `HideBanner` does nothing without it.
        _isBannerLoaded = true;
        HideBanner();
    });
    Ads().OnBannerLoadFailed.Subscribe(
        *this, [](const std::string& error) { Log::Info("Banner failed to load. Error: {}", error); });
    Ads().LoadBanner();
}

bool AdsManager::IsBannerEnabled() const { return _adsSettings->UseBanner; }

void AdsManager::ShowBanner() {
    // A call that comes before the banner has loaded is not remembered; the caller has to ask
    // again.
    if (IsBannerEnabled() && _isBannerLoaded) Ads().ShowBanner();
}

void AdsManager::HideBanner() {
    if (_isBannerLoaded) Ads().HideBanner();
}

bool AdsManager::HasPromotion() const { return _crossPromoManager->IsCrossPromoReady(); }

bool AdsManager::CanPromote() const { return _adsSettings->CrossPromoEnabled && HasPromotion(); }

void AdsManager::DisplayCrossPromotion(CrossPromoGoal goal) {
    // The remote block stops promotions that stand in for an interstitial, but not those that earn
    // a reward. Whether a promotion is ready is not checked here; `CanPromote` answers that
    // beforehand.
    if (_adsSettings->CrossPromoEnabled && (goal == CrossPromoGoal::Rewarded || !_forcedAdsBlockedByRemote)) {
        _crossPromoManager->ShowFullScreenBanner(goal);
    } else {
        // Treated as a banner that has just closed, so that the request still gets its callback.
        OnCloseCrossPromotion(goal);
    }
}

void AdsManager::OnCloseCrossPromotion(CrossPromoGoal goal) {
    if (goal == CrossPromoGoal::Interstitial) _interstitialCallback.Raise();
    if (goal == CrossPromoGoal::Rewarded) _rewardCallback.Raise();
}

bool AdsManager::IsMoreAppsPanelOpen() const { return _crossPromoManager->IsMoreAppsPanelOpen(); }

void AdsManager::ShowMoreAppsButton() {
    if (_adsSettings->CrossPromoEnabled) _crossPromoManager->ShowMoreAppsButton();
}

void AdsManager::HideMoreAppsButton() {
    // Does not ask for `CrossPromoEnabled`, so a button that is already shown can be hidden after
    // the setting is turned off.
    if (_crossPromoManager) _crossPromoManager->HideMoreAppsButton();
}

}  // namespace mimsy
