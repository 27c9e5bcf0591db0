#pragma once

#include "engine/assets/Asset.h"

namespace mimsy {

/// The keys of the advertising network, and how the ads manager uses it.
class AdsSettings : public engine::Asset {
public:
    static void Describe(engine::Schema<AdsSettings>& schema);

    /// The least time between two interstitials, in seconds.
    float GetInterstitialCooldown() const { return _interstitialCooldown; }
    void SetInterstitialCooldown(float value) { _interstitialCooldown = value; }

    /// Also used in the editor.
    std::string AndroidAppID;
    /// Used on every other platform.
    std::string IOSAppID;
    bool TestMode = false;
    bool UseBanner = false;
    bool SkipFirstIntersitial = true;
    std::string BannerADUnit;
    /// Whether a banner of the maker's other apps may stand in for an advertisement.
    bool CrossPromoEnabled = false;

private:
    float _interstitialCooldown = 15;
};

}  // namespace mimsy
