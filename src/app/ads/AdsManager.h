#pragma once

#include "app/promotion/CrossPromoGoal.h"
#include "engine/scene/Component.h"

namespace mimsy {

class AdsSettings;
class CrossPromoManager;

/// Keeps advertisements loaded, and shows them on request. A request's callback runs once: when what was shown is over,
/// or at once when nothing is. It may be empty, and is dropped with its `owner` or when a newer request replaces it.
class AdsManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Schema<AdsManager>& schema);
    /// Empty when no loaded scene has one.
    static engine::Ref<AdsManager> Instance();

    AdsSettings& GetSettings() const;
    /// Always empty: none of our platforms has an advertising-id client.
    static std::string GetAndroidAdvertiserId() { return {}; }

    // Interstitials

    /// Outside the cool-down, shows a loaded interstitial or else the cross-promotion banner.
    void TriggerInterstitialWaterfall(const Entity& owner, Callback callback);
    static void TriggerAdWaterfall(const Entity& owner, Callback callback);
    bool IsInterstitialReady(bool actAsRewarded) const;
    static bool IsMediationInterstitialLoaded();
    /// False when it was skipped as the first of the run, or none was loaded.
    bool DisplayInterstitial(bool actAsRewardedBackfill);
    void LoadInterstitial();
    /// For the rest of the run.
    void BlockForcedAdsByRemoteSettings() { _forcedAdsBlockedByRemote = true; }
    void OverrideInterstitialCooldown(float value);
    engine::Routine InterstitialCooldown();
    /// Runs and forgets the pending callback of an interstitial request.
    static void FinishInterstitialRequest();

    inline static engine::PerRun<bool> IsInterstitialOnCooldown;
    inline static engine::PerRun<float> InterstitialCdCountdown;
    /// After each interstitial has closed.
    engine::Event<> OnInterstitialShown;

    // Rewarded videos

    static bool IsRewardedVideoReady();
    static bool IsMediationRewardLoaded();
    /// True when a video is shown. Without one, an interstitial or the cross-promotion banner earns the reward.
    bool ShowRewardedVideo(const Entity& owner, Callback afterRewardedVideoAction, std::string origin,
                           Callback onFailedOrClosed);
    static bool DisplayRewardedVideo(const Entity& owner, Callback afterRewardedVideoAction, std::string origin,
                                     Callback onFailedOrClosed);
    void LoadRewarded();

    /// With the request's origin, after a video granted its reward.
    engine::Event<const std::string&> OnRewardedShown;

    // The banner advertisement

    bool IsBannerEnabled() const;
    void ShowBanner();
    void HideBanner();

    // Cross-promotion

    /// Where the banner is not allowed, the goal's callback runs at once.
    void DisplayCrossPromotion(CrossPromoGoal goal);
    static void OnCloseCrossPromotion(CrossPromoGoal goal);
    bool IsMoreAppsPanelOpen() const;
    void ShowMoreAppsButton();
    void HideMoreAppsButton();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;

private:
    static constexpr float kReloadSeconds = 3;

    static void Replace(engine::Event<>& pending, const Entity& owner, Callback callback);

    void DeclareChildAudience() const;
    void InitialiseProvider();
    void OnProviderInitialised();
    void OnProviderFailed(const std::string& error);
    void CreateBanner();
    bool HasPromotion() const;
    bool CanPromote() const;

    void SubscribeToInterstitials();
    void RunWaterfall();
    void BackfillInterstitial(bool actAsRewardedBackfill);
    void StartCooldown();
    void OnInterstitialLoadFailed(const std::string& error);
    void OnInterstitialClosed();

    void SubscribeToRewarded();
    void BackfillRewarded();
    void OnRewardedClosed();
    void OnRewardedShowFailed(const std::string& error);

    inline static engine::Ref<AdsManager> _instance;
    inline static engine::Event<> _interstitialCallback;
    inline static engine::Event<> _rewardCallback;
    inline static engine::Event<> _onRewardedFailOrClosed;
    inline static engine::PerRun<bool> _rewardVideoSuccess;
    inline static engine::PerRun<std::string> _currentRewardedOrigin;

    engine::Ref<AdsSettings> _adsSettings;
    engine::Ref<CrossPromoManager> _crossPromoManager;

    bool _forcedAdsBlockedByRemote = false;
    bool _hasShownInterstitialThisSession = false;
    bool _isBannerLoaded = false;
    engine::RoutineSlot _cooldown;
    engine::RoutineHandle _interstitialReload;
};

}  // namespace mimsy
