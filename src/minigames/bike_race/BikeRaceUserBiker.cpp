/*
 * Turns each tap into a push and judges its rhythm by the frames counted since the last one. A tap
 * resets the count and may begin a spin-out; the frame step raises the count, ends the spin-out
 * once it is high enough, and then picks the animation to match.
 */
#include "minigames/bike_race/BikeRaceUserBiker.h"

#include <limits>

#include "app/audio/AudioManager.h"
#include "engine/skeleton/Puppet.h"
#include "engine/skeleton/Rig.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BikeRaceUserBiker);

void BikeRaceUserBiker::Describe(Schema<BikeRaceUserBiker>& schema) {
    schema.Extends<BikeRaceBiker>()
        .Field("_pedalForce", &BikeRaceUserBiker::_pedalForce)
        .Field("_sfxPedals", &BikeRaceUserBiker::_sfxPedals)
        .Field("_spinOutFrames", &BikeRaceUserBiker::_spinOutFrames)
        .Required("_spinAnimation", &BikeRaceUserBiker::_spinAnimation)
        .Field("_sfxSpinOut", &BikeRaceUserBiker::_sfxSpinOut)
        .Shown("_sfxPedalsIndex", &BikeRaceUserBiker::_sfxPedalsIndex)
        .Shown("_spinningOut", &BikeRaceUserBiker::_spinningOut);
}

void BikeRaceUserBiker::OnValidate() {
    BikeRaceBiker::OnValidate();
    _skeleton->Rig()->CheckAnimation(_spinAnimation);
}

void BikeRaceUserBiker::StartRace() {
    BikeRaceBiker::StartRace();
    // Far above any spin-out limit, so the first push never counts as too quick, and half the
    // maximum leaves room for the count to go on rising each frame without overflow.
    _framesSincePedal = std::numeric_limits<int>::max() / 2;
    _spinningOut = false;
}

void BikeRaceUserBiker::Pedal() {
    // With the default of 15, a push 14 frames after the last is too quick and one 15 frames after
    // is not.
    const bool tooQuick = _framesSincePedal < _spinOutFrames;
    // The old flag is read before it is overwritten, so a run of quick pushes sounds this once, at
    // its start.
    if (tooQuick && !_spinningOut) AudioManager::Get()->PlaySound(_sfxSpinOut);
    _spinningOut = tooQuick;
    _framesSincePedal = 0;
    Push(_pedalForce / 100);
    if (_sfxPedals.empty()) return;
    // Wraps here, before use, because the index is left one past the sound just played.
    if (_sfxPedalsIndex >= static_cast<int>(_sfxPedals.size())) _sfxPedalsIndex = 0;
    AudioManager::Get()->PlaySound(_sfxPedals[static_cast<std::size_t>(_sfxPedalsIndex++)]);
}

void BikeRaceUserBiker::Step() {
    BikeRaceBiker::Step();
    ++_framesSincePedal;
    // Mashing ends once the pushes come no quicker than the pedals can turn.
    if (_framesSincePedal >= _spinOutFrames) _spinningOut = false;
    ShowPace();
}

void BikeRaceUserBiker::ShowPace() {
    if (_spinningOut) {
        // Asked each frame, so the animation starts only when it is not already playing; otherwise
        // it would begin again every frame.
        if (Riding() != _spinAnimation) Ride(_spinAnimation, /*loop=*/true);
    } else if (Speed() > kFastSpeed && Riding() != _fastAnimation) {
        Ride(_fastAnimation, /*loop=*/false, _slowAnimation);
    } else if (Riding() == _spinAnimation) {
        // Only a spin needs ending by hand: the fast ride is a one-shot that passes into the slow
        // one by itself.
        Ride(_slowAnimation, /*loop=*/true);
    }
}

}  // namespace mimsy
