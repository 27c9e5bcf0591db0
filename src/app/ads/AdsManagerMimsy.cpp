#include "app/ads/AdsManagerMimsy.h"

#include "WickFramework/utilities/CoroutineUtils.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(AdsManagerMimsy);

void MimsyAdSettings::Describe(Schema<MimsyAdSettings>& schema) {
    schema.Field("HouseTimer", &MimsyAdSettings::HouseTimer)
        .Field("ArcadeTimer", &MimsyAdSettings::ArcadeTimer)
        .Field("EnableInHouse", &MimsyAdSettings::EnableInHouse)
        .Field("EnableInArcade", &MimsyAdSettings::EnableInArcade);
}

void AdsManagerMimsy::Describe(Schema<AdsManagerMimsy>& schema) {
    schema.Extends<AdsManager>().Field("adsSettings", &AdsManagerMimsy::_pacing);
}

void AdsManagerMimsy::PlayInterstitial(MimsyAdType type, const Entity& owner, Callback onSuccess) {
    Event<> next;
    next.Subscribe(owner, std::move(onSuccess));
    Place* place = PlaceOf(type);
    if (!place || !place->isReady || !(_pacing.*place->isEnabled)) return next.Raise();

    place->isReady = false;
    // The manager owns this callback, so that the countdown starts even if the caller has gone by then.
    TriggerInterstitialWaterfall(*this, [this, place, next] {
        StartCountdown(*place);
        next.Raise();
    });
}

void AdsManagerMimsy::SetTimers(int houseTime, int arcadeTime) {
    _pacing.HouseTimer = houseTime;
    _pacing.ArcadeTimer = arcadeTime;
}

void AdsManagerMimsy::SetAdEnabled(bool houseEnabled, bool arcadeEnabled) {
    _pacing.EnableInHouse = houseEnabled;
    _pacing.EnableInArcade = arcadeEnabled;
}

AdsManagerMimsy::Place* AdsManagerMimsy::PlaceOf(MimsyAdType type) {
    if (type == MimsyAdType::HOUSE) return &_house;
    return type == MimsyAdType::ARCADE ? &_arcade : nullptr;
}

bool AdsManagerMimsy::SetReady(Place& place, bool ready) {
    place.isReady = ready;
    if (ready) {
        place.countdown.Stop();
    } else if (!place.countdown.IsRunning()) {
        StartCountdown(place);
    }
    return ready;
}

// One that is already running is left to run, so a place that polls counts from its request and not from the close.
void AdsManagerMimsy::StartCountdown(Place& place) {
    const auto seconds = static_cast<float>(_pacing.*place.interval);
    place.countdown = wick::CoroutineUtils::StartTimer(*this, seconds, {}, [&place] { place.isReady = true; });
}

}  // namespace mimsy
