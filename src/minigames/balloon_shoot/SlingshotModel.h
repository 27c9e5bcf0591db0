#pragma once

#include "engine/schema/Schema.h"
#include "minigames/kit/PullToAim.h"

namespace mimsy {

/// How a pull becomes a shot. Lengths are world units.
struct SlingshotModel {
    static void Describe(engine::Schema<SlingshotModel>& schema) {
        schema.Field("FlightDuration", &SlingshotModel::FlightDuration)
            .Field("DistanceMultiplier", &SlingshotModel::DistanceMultiplier)
            .Field("MaxSwipeMagnitude", &SlingshotModel::MaxSwipeMagnitude);
    }

    /// The opposite of the pull: pulling down aims up, and pulling up aims level.
    engine::Vec2 CalculateSwipeVector(engine::Vec2 swipeStart, engine::Vec2 currentPos) const {
        const engine::Vec2 swipe = PullToAim::Between(swipeStart, currentPos, MaxSwipeMagnitude);
        return {swipe.x, std::max(swipe.y, 0.0f)};
    }

    engine::Vec2 CalculateDestination(engine::Vec2 launchPoint, engine::Vec2 swipeVector) const {
        return launchPoint + swipeVector * DistanceMultiplier;
    }

    float FlightDuration = 0.5f;
    float DistanceMultiplier = 12;
    float MaxSwipeMagnitude = 3;
};

}  // namespace mimsy
