/*
 * Moves its object on two independent sine waves around a stored centre, and can turn it on a
 * third. Begin stores the centre and draws the random values, then Place applies them; OnUpdate
 * advances the angles and calls Place again while enabled.
 */
#include "minigames/kit/FloatingMovement.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(FloatingMovement);

namespace {
constexpr float kTurn = 2 * kPi;
constexpr int kMostRotationSeed = 9999;
}  // namespace

void FloatingMovement::Describe(Schema<FloatingMovement>& schema) {
    schema.Extends<Component>()
        .Field("_xMinAmplitude", &FloatingMovement::_xMinAmplitude)
        .Field("_xMaxAmplitude", &FloatingMovement::_xMaxAmplitude)
        .Field("_yMinAmplitude", &FloatingMovement::_yMinAmplitude)
        .Field("_yMaxAmplitude", &FloatingMovement::_yMaxAmplitude)
        .Field("_xSpeed", &FloatingMovement::_xSpeed)
        .Field("_ySpeed", &FloatingMovement::_ySpeed)
        .Field("_canRotate", &FloatingMovement::_canRotate)
        .Field("_maxRotation", &FloatingMovement::_maxRotation)
        .Field("_rotationSpeed", &FloatingMovement::_rotationSpeed)
        .Field("Enabled", &FloatingMovement::_enabled);
    schema.Operation("Enable", &FloatingMovement::Enable);
}

void FloatingMovement::OnCreate() {
    if (_enabled) Begin();
}

void FloatingMovement::Enable() {
    _enabled = true;
    Begin();
}

void FloatingMovement::Begin() {
    // The present position becomes the centre, so calling Enable in the middle of a drift shifts
    // the centre to wherever the object is then.
    _originalPosition = GetObject().LocalPosition();
    _xAngle = Random::Range(0.0f, kTurn);
    _yAngle = Random::Range(0.0f, kTurn);
    _xAmplitude = Random::Range(_xMinAmplitude, _xMaxAmplitude);
    _yAmplitude = Random::Range(_yMinAmplitude, _yMaxAmplitude);
    _rotationSeed = static_cast<float>(Random::Range(0, kMostRotationSeed + 1));
    Place();
}

void FloatingMovement::OnUpdate() {
    if (!_enabled) return;
    // A whole turn at a time, so that the drift never jumps.
    _xAngle = std::fmod(_xAngle + _xSpeed, kTurn);
    // Sine repeats after a full turn, so dropping whole turns leaves the offset unchanged and
    // keeps the angle small.
    _yAngle = std::fmod(_yAngle + _ySpeed, kTurn);
    Place();
}

void FloatingMovement::Place() {
    GetObject().SetLocalPosition(_originalPosition +
                                 Vec3(_xAmplitude * std::sin(_xAngle), _yAmplitude * std::sin(_yAngle), 0));
    if (_canRotate) {
        // This follows the clock, not the frame count. The seed shifts the time so that copies
        // sway out of step, and the angle stays within _maxRotation either way.
        const float degrees = _maxRotation * std::sin((Time::Now() + _rotationSeed) * _rotationSpeed);
        GetObject().SetLocalAngle(degrees);
    }
}

}  // namespace mimsy
