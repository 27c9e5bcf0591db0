#pragma once

#include <functional>

namespace mimsy {

/// A countdown in seconds that does nothing unless its owner calls Update. One of duration 0 never fires.
class Timer {
public:
    Timer() = default;
    /// It waits for Start.
    explicit Timer(float duration, std::function<void()> onTimerEnd = {}, bool loop = false)
        : _duration(duration), _timeRemaining(duration), _onTimerEnd(std::move(onTimerEnd)), _loop(loop) {}

    /// Goes on from the time that remains.
    Timer& Start();
    void Pause() { _isRunning = false; }
    /// Fills it up again.
    void Reset(bool pause = false);
    /// The callback may change the timer, or assign a new one to it. A looping timer starts its next cycle in full,
    /// however far this step overshot.
    void Update(float deltaTime);

    void SetOnTimerEnd(std::function<void()> newAction) { _onTimerEnd = std::move(newAction); }
    void SetLoop(bool shouldLoop) { _loop = shouldLoop; }

    float Duration() const { return _duration; }
    float TimeRemaining() const { return _timeRemaining; }
    bool IsRunning() const { return _isRunning; }
    /// From 0 to 1.
    float Progress() const { return (_duration - _timeRemaining) / _duration; }

private:
    float _duration = 0;
    float _timeRemaining = 0;
    bool _isRunning = false;
    std::function<void()> _onTimerEnd;
    bool _loop = false;
};

}  // namespace mimsy
