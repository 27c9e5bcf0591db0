// Rewarded videos, and what stands in for them.

#include "app/ads/AdsLog.h"
#include "app/ads/AdsManager.h"
#include "engine/ads/AdProvider.h"
#include "engine/core/RunOptions.h"

namespace mimsy {

using namespace engine;

bool AdsManager::IsMediationRewardLoaded() { return Ads().IsRewardedAvailable(); }

// Succeeds as soon as something can answer the request, be it a rewarded video, an interstitial or
// a promotion. The editor counts as ready without them, and the manager's instance is asked only
// after the first two checks fail.
bool AdsManager::IsRewardedVideoReady() {
    return IsMediationRewardLoaded() || IsEditor() || Instance()->IsInterstitialReady(true) ||
           Instance()->HasPromotion();
}

bool AdsManager::DisplayRewardedVideo(const Entity& owner, Callback afterRewardedVideoAction, std::string origin,
                                      Callback onFailedOrClosed) {
    return Instance()->ShowRewardedVideo(owner, std::move(afterRewardedVideoAction), std::move(origin),
                                         std::move(onFailedOrClosed));
}

// True means that a rewarded video itself was shown. False may still mean that an interstitial or
// a promotion took its place, so a caller should learn of failure from onFailedOrClosed and not
// from the result. The success flag is cleared first, or a reward earned in an earlier video would
// count for this one.
bool AdsManager::ShowRewardedVideo(const Entity& owner, Callback afterRewardedVideoAction, std::string origin,
                                   Callback onFailedOrClosed) {
    *_currentRewardedOrigin = std::move(origin);
    *_rewardVideoSuccess = false;
    Replace(_rewardCallback, owner, std::move(afterRewardedVideoAction));
    Replace(_onRewardedFailOrClosed, owner, std::move(onFailedOrClosed));

    if (IsMediationRewardLoaded()) {
        AdsLog::Info("Showing Rewarded");
        Ads().ShowRewarded();
        return true;
    }
    BackfillRewarded();
    LoadRewarded();
    return false;
}

void AdsManager::BackfillRewarded() {
    if (IsInterstitialReady(true)) {
        AdsLog::Warning("Shown Interstitial because Reward was not avaliable");
        // The interstitial inherits the reward callback, so the player is still rewarded though no
        // rewarded video ran. It has to be set before the interstitial is displayed.
        _interstitialCallback = _rewardCallback;
        DisplayInterstitial(true);
        return;
    }
    AdsLog::Warning("Rewarded and Inter not loaded, trying to show CrossPromo as backfill");
    if (CanPromote()) return DisplayCrossPromotion(CrossPromoGoal::Rewarded);
    AdsLog::Warning("Everything failed. Triggering fail callback");
    _onRewardedFailOrClosed.Raise();
}

void AdsManager::LoadRewarded() {
    AdsLog::Info("Trying to load Rewarded");
    Ads().LoadRewarded();
}

void AdsManager::SubscribeToRewarded() {
    Ads().OnRewardedAvailable.Subscribe(
        *this, [](const std::string& info) { Log::Info("[ADS] Rewarded Ready, info: {}", info); });
    Ads().OnRewardedUnavailable.Subscribe(*this, &AdsManager::LoadRewarded);
    // This only notes that the reward was earned. OnRewardedClosed reads the flag and pays once
    // the video is gone.
    Ads().OnRewarded.Subscribe(*this, [] {
        Log::Info("[ADS] Rewarded Completed!");
        *_rewardVideoSuccess = true;
    });
    Ads().OnRewardedClosed.Subscribe(*this, &AdsManager::OnRewardedClosed);
    Ads().OnRewardedShowFailed.Subscribe(*this, &AdsManager::OnRewardedShowFailed);
}

void AdsManager::OnRewardedClosed() {
    Log::Info("[ADS] Rewarded closed! reward? {}", *_rewardVideoSuccess);
    if (*_rewardVideoSuccess) {
        // A copy, since the reward may ask for another video.
        const std::string origin = *_currentRewardedOrigin;
        // The member is emptied before the callback runs. A reward that asks for another video
        // stores a new callback there, which clearing it afterwards would wipe out.
        std::exchange(_rewardCallback, {}).Raise();
        OnRewardedShown.Raise(origin);
    } else {
        _onRewardedFailOrClosed.Raise();
    }
    LoadRewarded();
}

void AdsManager::OnRewardedShowFailed(const std::string& error) {
    Log::Info("[ADS] Rewarded Failed to show {}", error);
    _onRewardedFailOrClosed.Raise();
    // After a failure the next load waits kReloadSeconds, where a closed video is followed by a
    // load at once.
    After(*this, Seconds(kReloadSeconds), [this] { LoadRewarded(); });
}

}  // namespace mimsy
