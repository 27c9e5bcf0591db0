/*
 * Swings an arrow by a sine of the clock until StopAndGetDirection freezes it and reads its
 * direction.
 */
#include "minigames/soccer/ArrowController.h"

#include <cmath>

#include "engine/core/Time.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ArrowController);

void ArrowController::Describe(Schema<ArrowController>& schema) {
    schema.Extends<Component>()
        .Field("_maxRotation", &ArrowController::_maxRotation)
        .Field("_rotationSpeed", &ArrowController::_rotationSpeed)
        .Field("_canRotate", &ArrowController::_canRotate);
}

float ArrowController::AngleAt(float seconds, float maxRotation, float rotationSpeed) {
    // With 15 degrees and speed 0.5, the arrow first reaches 15 after about 3.14 seconds.
    return maxRotation * std::sin(seconds * rotationSpeed);
}

Vec2 ArrowController::StopAndGetDirection() {
    _canRotate = false;
    return Rotated(Vec2(0, 1), GetObject().Angle());
}

void ArrowController::OnUpdate() {
    // The angle follows the clock, so a re-enabled arrow jumps to the current phase.
    if (_canRotate) GetObject().SetLocalAngle(AngleAt(Time::Now(), _maxRotation, _rotationSpeed));
}

}  // namespace mimsy
