// The interstitial waterfall and its cool-down.

#include "app/ads/AdsLog.h"
#include "app/ads/AdsManager.h"
#include "app/ads/AdsSettings.h"
#include "engine/ads/AdProvider.h"
#include "engine/core/Time.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr std::string_view kBackEndFailureCode = "508";

}  // namespace

void AdsManager::TriggerInterstitialWaterfall(const Entity& owner, Callback callback) {
    AdsLog::Info("Attempting to show an interstitial AD");
    // The callback must be stored before the waterfall runs, since several of its branches finish
    // the request at once.
    Replace(_interstitialCallback, owner, std::move(callback));
    RunWaterfall();
}

// For callers that hold no manager. One must exist in a loaded scene, because `Instance()`
// supplies the one that runs the waterfall.
void AdsManager::TriggerAdWaterfall(const Entity& owner, Callback callback) {
    AdsLog::Info("Attempting to show an AD");
    Replace(_interstitialCallback, owner, std::move(callback));
    Instance()->RunWaterfall();
}

void AdsManager::RunWaterfall() {
    // Tested first, so that the cool-down holds back the cross-promotion as well as the
    // interstitial.
    if (*IsInterstitialOnCooldown) {
        AdsLog::Info("Interstitial on cooldown, triggering callback");
        FinishInterstitialRequest();
    } else if (IsInterstitialReady(false)) {
        DisplayInterstitial(false);
    } else if (CanPromote()) {
        DisplayCrossPromotion(CrossPromoGoal::Interstitial);
        // A promotion counts as an interstitial here and uses up the same cool-down.
        StartCooldown();
    } else {
        AdsLog::Error("The whole waterfall failed, triggering callback");
        FinishInterstitialRequest();
        // Asks for a load now, so that a later request may find an interstitial.
        LoadInterstitial();
    }
}

// It is forgotten before it runs, so that a request which the callback makes keeps its own.
void AdsManager::FinishInterstitialRequest() { std::exchange(_interstitialCallback, {}).Raise(); }

bool AdsManager::IsInterstitialReady(bool /*actAsRewarded*/) const {
    // Stricter than `IsMediationInterstitialLoaded`, which asks the provider alone. The parameter
    // has no influence on the answer.
    return !_forcedAdsBlockedByRemote && !*IsInterstitialOnCooldown && IsMediationInterstitialLoaded();
}

bool AdsManager::IsMediationInterstitialLoaded() { return Ads().IsInterstitialReady(); }

bool AdsManager::DisplayInterstitial(bool actAsRewardedBackfill) {
    // The exchange reads the old flag and sets it in one step, so at most one call is skipped. The
    // skip starts no cool-down, and the next request may therefore show an interstitial straight
    // away.
    if (!std::exchange(_hasShownInterstitialThisSession, true)) {
        AdsLog::Info("Skipping first interstitial of this session");
        FinishInterstitialRequest();
        return false;
    }
    if (_forcedAdsBlockedByRemote) {
        AdsLog::Warning("Called Interstitial with AdsEnabled set as false");
        FinishInterstitialRequest();
        return true;
    }
    if (!IsMediationInterstitialLoaded()) {
        BackfillInterstitial(actAsRewardedBackfill);
        LoadInterstitial();
        return false;
    }
    AdsLog::Info(actAsRewardedBackfill ? "Showing interstitial as rv backfill" : "Showing interstitial");
    // Covers the time while the interstitial is open; `OnInterstitialClosed` starts the count
    // afresh.
    StartCooldown();
    Ads().ShowInterstitial();
    return true;
}

void AdsManager::BackfillInterstitial(bool actAsRewardedBackfill) {
    AdsLog::Info("Interstital not loaded, try to show crosspromo as backfill");
    if (CanPromote()) {
        AdsLog::Info("Showing crosspromo as backfill");
        // The goal decides which pending callback runs when the promotion closes, so a backfill
        // for a video has to pass the rewarded one.
        DisplayCrossPromotion(actAsRewardedBackfill ? CrossPromoGoal::Rewarded : CrossPromoGoal::Interstitial);
        StartCooldown();
    } else if (!actAsRewardedBackfill) {
        // With nothing to promote, an interstitial request has to end here. For a rewarded
        // backfill the pending interstitial callback is left alone.
        FinishInterstitialRequest();
    }
}

void AdsManager::LoadInterstitial() {
    AdsLog::Info("Trying to load Interstitial");
    Ads().LoadInterstitial();
}

// A countdown that is already running keeps its length, because the routine reads the setting only
// as it starts.
void AdsManager::OverrideInterstitialCooldown(float value) { _adsSettings->SetInterstitialCooldown(value); }

// A single slot holds the countdown. Two at once would both subtract from the shared counter and
// end it too early.
void AdsManager::StartCooldown() { _cooldown.Restart(*this, InterstitialCooldown()); }

Routine AdsManager::InterstitialCooldown() {
    *IsInterstitialOnCooldown = true;
    *InterstitialCdCountdown = _adsSettings->GetInterstitialCooldown();
    // The wait comes before the subtraction, so the starting frame is not charged. A cool-down of
    // 1 with frames of 0.4 goes to 0.6, 0.2 and -0.2, and ends on the third frame. At 0 or below
    // it ends without waiting.
    while (*InterstitialCdCountdown > 0) {
        co_await NextFrame();
        *InterstitialCdCountdown -= Time::Delta();
    }
    *IsInterstitialOnCooldown = false;
    AdsLog::Info("Interstitial cooldown ready!");
}

void AdsManager::SubscribeToInterstitials() {
    Ads().OnInterstitialReady.Subscribe(
        *this, [](const std::string& info) { Log::Info("[ADS] Interstitial Ready, info: {}", info); });
    Ads().OnInterstitialLoadFailed.Subscribe(*this, &AdsManager::OnInterstitialLoadFailed);
    Ads().OnInterstitialClosed.Subscribe(*this, [this](const std::string&) { OnInterstitialClosed(); });
    // A failed show ends the request just as a close does; otherwise the caller's next step would
    // stay pending.
    Ads().OnInterstitialShowFailed.Subscribe(*this, [this](const std::string&) {
        StartCooldown();
        FinishInterstitialRequest();
    });
}

void AdsManager::OnInterstitialLoadFailed(const std::string& error) {
    Log::Info("[ADS] Interstitial Faild To Load, info: {}", error);
    // The error arrives as text, so the code is looked for anywhere in it. It only adds a log
    // line: the retry below is booked either way.
    if (error.find(kBackEndFailureCode) != std::string::npos) {
        Log::Error("[ADS] The SDK's back end failed. Contact its support.");
    }
    // Every request that finds nothing asks for a load too, and each would otherwise leave an endless chain of retries.
    _interstitialReload.Stop();
    _interstitialReload = After(*this, Seconds(kReloadSeconds), [this] { LoadInterstitial(); });
}

void AdsManager::OnInterstitialClosed() {
    Log::Info("Inter ok!");
    FinishInterstitialRequest();
    LoadInterstitial();
    // Restarts the count that began with the show. If a cool-down of 60 has run down to 45 by the
    // close, it goes back to 60, so the full interval lies between a close and the next
    // interstitial.
    StartCooldown();
    OnInterstitialShown.Raise();
}

}  // namespace mimsy
