#pragma once

#include "app/ads/AdsManager.h"

namespace mimsy {

/// The places that show interstitials.
enum class MimsyAdType { HOUSE, ARCADE };

struct MimsyAdSettings {
    static void Describe(engine::Schema<MimsyAdSettings>& schema);

    /// Seconds of game time between two interstitials of a place.
    int HouseTimer = 300;
    int ArcadeTimer = 60;
    bool EnableInHouse = true;
    bool EnableInArcade = true;
};

/// The game's ads manager, which lets each place have one interstitial in each of its intervals. The countdowns go on
/// from scene to scene, and every run starts with both places ready.
class AdsManagerMimsy : public AdsManager {
public:
    static void Describe(engine::Schema<AdsManagerMimsy>& schema);
    static engine::Ref<AdsManagerMimsy> InstanceAsMimsy() { return Instance().As<AdsManagerMimsy>(); }

    /// `onSuccess` runs once, whether or not anything is shown, so it may hold the caller's next step.
    void PlayInterstitial(MimsyAdType type, const Entity& owner, Callback onSuccess = {});

    // Asking, like setting, stops the countdown of a place that is ready and starts that of one that is not.
    bool HouseAdReady() { return SetReady(_house, _house.isReady); }
    void SetHouseAdReady(bool ready) { SetReady(_house, ready); }
    bool ArcadeAdReady() { return SetReady(_arcade, _arcade.isReady); }
    void SetArcadeAdReady(bool ready) { SetReady(_arcade, ready); }
    /// Makes both places ready.
    void Initialize() { _house.isReady = _arcade.isReady = true; }

    void SetSettings(const MimsyAdSettings& settings) { _pacing = settings; }
    void SetTimers(int houseTime, int arcadeTime);
    void SetAdEnabled(bool houseEnabled, bool arcadeEnabled);

private:
    struct Place {
        int MimsyAdSettings::* interval;
        bool MimsyAdSettings::* isEnabled;
        bool isReady = true;
        engine::RoutineHandle countdown;
    };

    /// Null for a value that names no place.
    Place* PlaceOf(MimsyAdType type);
    bool SetReady(Place& place, bool ready);
    void StartCountdown(Place& place);

    MimsyAdSettings _pacing;
    Place _house{.interval = &MimsyAdSettings::HouseTimer, .isEnabled = &MimsyAdSettings::EnableInHouse};
    Place _arcade{.interval = &MimsyAdSettings::ArcadeTimer, .isEnabled = &MimsyAdSettings::EnableInArcade};
};

}  // namespace mimsy
