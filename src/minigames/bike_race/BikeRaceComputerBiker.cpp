/*
 * Runs a rival on a routine that lives exactly as long as the race: starting the race restarts it,
 * and stopping the race ends it. Between the two it pushes, picks the animation and waits, over
 * and over.
 */
#include "minigames/bike_race/BikeRaceComputerBiker.h"

#include "engine/core/Random.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BikeRaceComputerBiker);

namespace {

/// How long the rival waits between pushes, at least and at most.
constexpr float kLeastWait = 0.5f;
constexpr float kMostWait = 1.5f;

}  // namespace

void BikeRaceComputerBiker::Describe(Schema<BikeRaceComputerBiker>& schema) {
    schema.Extends<BikeRaceBiker>().Field("_minMaxPedalForce", &BikeRaceComputerBiker::_minMaxPedalForce);
}

void BikeRaceComputerBiker::StartRace() {
    BikeRaceBiker::StartRace();
    _pedalRoutine.Restart(*this, TryToPedal());
}

void BikeRaceComputerBiker::StopRace() {
    // The routine ends before the base class stops the rider, so no later push can set it moving
    // again.
    _pedalRoutine.Stop();
    BikeRaceBiker::StopRace();
}

Routine BikeRaceComputerBiker::TryToPedal() {
    while (true) {
        // Content gives hundredths: the default range of 0.2 to 0.6 becomes 0.002 to 0.006, so
        // pushes above 0.004 show hard pedalling.
        const float force = Random::Range(_minMaxPedalForce.x, _minMaxPedalForce.y) / 100;
        Push(force);
        if (force > kFastForce) Ride(_fastAnimation, /*loop=*/true, _slowAnimation);
        co_await Seconds(Random::Range(kLeastWait, kMostWait));
    }
}

}  // namespace mimsy
