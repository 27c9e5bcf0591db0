#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// The arrow in front of the ball, swinging from side to side on the game's clock until it is stopped for a kick.
class ArrowController : public engine::Component {
public:
    static void Describe(engine::Schema<ArrowController>& schema);

    /// Degrees anticlockwise from straight up: `maxRotation` times the sine of `rotationSpeed` radians for each second
    /// since the application started.
    static float AngleAt(float seconds, float maxRotation, float rotationSpeed);

    void EnableArrowRotation(bool enable) { _canRotate = enable; }
    /// Holds the arrow where it is, and gives the way that it points: a unit vector.
    engine::Vec2 StopAndGetDirection();
    bool CanRotate() const { return _canRotate; }
    float MaxRotation() const { return _maxRotation; }

protected:
    void OnUpdate() override;

private:
    float _maxRotation = 15;
    float _rotationSpeed = 0.5f;
    bool _canRotate = true;
};

}  // namespace mimsy
