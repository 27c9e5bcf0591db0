/*
 * Moves an angle and turns it at its limits: from 88 with a step of 5 and a limit of 90, it gives
 * 90.
 */
#include "minigames/kit/Swing.h"

namespace mimsy {

float Swing::Advance(float seconds) {
    _angle += _speed * static_cast<float>(_direction) * seconds;
    if (_angle >= _maxAngle) {
        _angle = _maxAngle;
        _direction = -1;
    } else if (_angle <= _minAngle) {
        _angle = _minAngle;
        _direction = 1;
    }
    return _angle;
}

}  // namespace mimsy
