#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace mimsy {

/// Lets its object drift about where it was placed, as a balloon on a string does, and sway to and fro if it may
/// turn. The drift moves by so much a frame, not a second. Each copy takes its own amplitudes and phases at random.
class FloatingMovement : public engine::Component {
public:
    static void Describe(engine::Schema<FloatingMovement>& schema);

    /// Starts the drift afresh from where the object is now.
    void Enable();
    bool Enabled() const { return _enabled; }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void Begin();
    void Place();

    float _xMinAmplitude = 0.01f;
    float _xMaxAmplitude = 0.05f;
    float _yMinAmplitude = 0.01f;
    float _yMaxAmplitude = 0.05f;
    /// Radians a frame.
    float _xSpeed = 0.01f;
    float _ySpeed = 0.01f;
    bool _canRotate = false;
    /// Degrees.
    float _maxRotation = 15;
    float _rotationSpeed = 0.5f;
    bool _enabled = true;

    float _xAngle = 0;
    float _yAngle = 0;
    float _xAmplitude = 0;
    float _yAmplitude = 0;
    float _rotationSeed = 0;
    engine::Vec3 _originalPosition;
};

}  // namespace mimsy
