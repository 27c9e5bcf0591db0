#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Facility.h"

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// What the game needs of an advertising network. Every event comes in a later frame than the call that caused it.
/// An event's text is an error or a description of the advertisement, fit only for the log.
class AdProvider : public Facility {
public:
    /// Comes before `Initialise`.
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    /// May be tried again after a failure.
    virtual void Initialise(const std::string& appKey, const std::string& userId, std::vector<AdFormat> formats) = 0;
    Event<> OnInitialised;
    Event<const std::string&> OnInitialiseFailed;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    /// Uses up the loaded one. Exactly one of "show failed" and "closed" follows.
    virtual void ShowInterstitial() = 0;
    Event<const std::string&> OnInterstitialReady;
    Event<const std::string&> OnInterstitialLoadFailed;
    Event<const std::string&> OnInterstitialShowFailed;
    Event<const std::string&> OnInterstitialClosed;

    /// "Unavailable" is not repeated until a video has been available, so its handler may simply ask for a load.
    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    /// Uses up the loaded one. Exactly one of "show failed" and "closed" follows; a reward comes before "closed".
    virtual void ShowRewarded() = 0;
    Event<const std::string&> OnRewardedAvailable;
    Event<> OnRewardedUnavailable;
    Event<const std::string&> OnRewardedShowFailed;
    Event<> OnRewarded;
    Event<> OnRewardedClosed;

    /// The one banner has the standard size and sits at the bottom centre. It shows as soon as it has loaded.
    virtual void CreateBanner(const std::string& adUnit) = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    Event<> OnBannerLoaded;
    Event<const std::string&> OnBannerLoadFailed;

    /// The network's own tools, for test builds.
    virtual void CheckIntegration() = 0;
    virtual void OpenTestSuite() = 0;

    virtual void SetApplicationPaused(bool paused) = 0;
};

/// The provider of this run. A real network would take the stand-in's place here, and nowhere else.
AdProvider& Ads();

}  // namespace engine
