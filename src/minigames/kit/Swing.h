#pragma once

namespace mimsy {

/// An angle that sweeps to and fro between two limits at a steady speed, as an aiming arrow does. Degrees.
class Swing {
public:
    Swing(float minAngle, float maxAngle, float degreesPerSecond, float angle = 0)
        : _minAngle(minAngle), _maxAngle(maxAngle), _speed(degreesPerSecond), _angle(angle) {}

    /// Turns back at a limit, where it stays for the rest of the step. Returns the new angle.
    float Advance(float seconds);
    float Angle() const { return _angle; }

private:
    float _minAngle;
    float _maxAngle;
    float _speed;
    float _angle;
    int _direction = 1;
};

}  // namespace mimsy
