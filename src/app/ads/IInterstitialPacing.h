#pragma once

#include <functional>

namespace mimsy {

enum class MimsyAdType { HOUSE, ARCADE };

/// What a place that shows interstitials needs of the service that paces them.
class IInterstitialPacing {
public:
    virtual ~IInterstitialPacing() = default;

    /// Asking starts the countdown to the next one, when none is due and none is being counted down to.
    virtual bool HouseAdReady() = 0;
    /// `onSuccess` runs once, whether or not anything was shown.
    virtual void PlayInterstitial(MimsyAdType type, std::function<void()> onSuccess) = 0;
};

}  // namespace mimsy
