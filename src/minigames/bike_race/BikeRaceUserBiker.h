#pragma once

#include <vector>

#include "minigames/bike_race/BikeRaceBiker.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

/// The child's rider: each tap on a pedal button is a push. A push every half second or so rides best, since each
/// one starts again from standstill: pushes that come much quicker than that are cut short, and the rider spins the
/// pedals out and wobbles, going slower for all the effort.
class BikeRaceUserBiker : public BikeRaceBiker {
public:
    /// Speeds above it show the rider pedalling hard.
    static constexpr float kFastSpeed = 0.006f;

    static void Describe(engine::Schema<BikeRaceUserBiker>& schema);

    void StartRace() override;
    /// A push, with the next of the pedal sounds.
    void Pedal();

    /// Whether the latest pushes come too quickly to help.
    bool IsSpinningOut() const { return _spinningOut; }

protected:
    void OnValidate() override;
    void Step() override;

private:
    void ShowPace();

    float _pedalForce = 0.6f;
    std::vector<engine::Ref<engine::AudioClip>> _sfxPedals;
    int _sfxPedalsIndex = 0;
    /// Pushes closer than this many frames spin the pedals out.
    int _spinOutFrames = 15;
    std::string _spinAnimation;
    engine::Ref<engine::AudioClip> _sfxSpinOut;
    int _framesSincePedal = 0;
    bool _spinningOut = false;
};

}  // namespace mimsy
