/*
 * Counts down by the steps it is given and calls back at zero, then stops or refills.
 */
#include "minigames/framework/Timer.h"

namespace mimsy {

Timer& Timer::Start() {
    _isRunning = true;
    return *this;
}

void Timer::Reset(bool pause) {
    _timeRemaining = _duration;
    _isRunning = !pause;
}

void Timer::Update(float deltaTime) {
    if (!_isRunning || _timeRemaining <= 0) return;
    _timeRemaining -= deltaTime;
    if (_timeRemaining > 0) return;

    // Settled before the callback, so that a Reset made inside it is not overwritten.
    _timeRemaining = 0;
    _isRunning = false;
    // A copy, since the callback may replace itself.
    if (const auto onTimerEnd = _onTimerEnd) onTimerEnd();
    if (_loop) Reset();
}

}  // namespace mimsy
