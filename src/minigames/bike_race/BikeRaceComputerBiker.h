#pragma once

#include "engine/core/Routine.h"
#include "minigames/bike_race/BikeRaceBiker.h"

namespace mimsy {

/// A rival rider, who pushes by itself at random moments with a random force, all race long.
class BikeRaceComputerBiker : public BikeRaceBiker {
public:
    /// Forces above it show the rival pedalling hard.
    static constexpr float kFastForce = 0.004f;

    static void Describe(engine::Schema<BikeRaceComputerBiker>& schema);

    void StartRace() override;
    void StopRace() override;

private:
    engine::Routine TryToPedal();

    /// The least and the most of a push, in hundredths of a unit a frame.
    engine::Vec2 _minMaxPedalForce{0.2f, 0.6f};
    engine::RoutineSlot _pedalRoutine;
};

}  // namespace mimsy
