/*
 * Runs one animation as a routine: it waits for the delay, captures the start, advances a phase
 * frame by frame until the iterations are used up, and reports completion. Because the progress
 * sits in members, Play can be called anew after its routine was stopped, and goes on in the
 * middle of an iteration without repeating the first delay. Owner, target and stop flag are
 * checked again along the way, since they may change between frames.
 */
#include "WickFramework/animation/Playback.h"

#include "WickFramework/animation/CodeAnimation.h"
#include "engine/core/Time.h"

namespace wick {

using namespace engine;

Playback::Playback(const Entity& owner, const Entity& host, std::unique_ptr<Motion> motion, float seconds,
                   const Curve& curve, AnimationOptions options)
    : host(&host),
      _owner(&owner),
      _motion(std::move(motion)),
      _seconds(seconds),
      _curve(curve),
      _options(std::move(options)) {}

Routine Playback::Play(std::shared_ptr<Playback> self) {
    if (!self->_hasBegun) {
        co_await Seconds(self->_options.delay);
        self->Begin();
    }
    while (self->HasIterationsLeft()) {
        if (!self->_phase) {
            if (self->_options.delayPersistent) co_await Seconds(self->_options.delay);
            self->BeginIteration();
        }
        while (self->CanGoOn() && CodeAnimation::IsWithinTime(*self->_phase, self->IsGoingBackwards())) {
            self->Advance();
            co_await NextFrame();
        }
        // The inner loop also ends on a stop or a vanished target; then neither the iteration nor
        // the animation is reported as done.
        if (!self->CanGoOn()) co_return;
        self->EndIteration();
        co_await NextFrame();
    }
    self->Complete();
}

void Playback::Begin() {
    if (!CanGoOn()) return;
    _hasBegun = true;
    Notify(_options.onBeforeIteration, _options.onStartEvent);
    if (_motion->HasTarget()) _motion->Capture();
}

void Playback::BeginIteration() {
    _phase = IsGoingBackwards() ? 1.0f : 0.0f;
    _motion->BeginIteration();
}

void Playback::Advance() {
    if (isPaused && _motion->IsSteerable()) return;
    const float elapsed = _options.ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // With a duration of 0.25 seconds, a frame of 0.05 moves the phase by 0.2. Without a duration,
    // one frame covers the iteration.
    const float step = _seconds > 0 ? elapsed / _seconds : 1;
    *_phase += IsGoingBackwards() ? -step : step;
    _motion->Apply(_curve.Evaluate(*_phase));
}

void Playback::EndIteration() {
    _motion->EndIteration(_options.loopType);
    _phase.reset();
    ++_count;
    Notify(_options.onAfterIteration, _options.onAfterIterationEvent);
}

void Playback::Complete() {
    // A routine started after completion finds no iterations left and arrives here again; the
    // callbacks must not run twice.
    if (std::exchange(_hasCompleted, true)) return;
    Notify(_options.onComplete, _options.onCompleteEvent);
    if (_motion->IsSteerable()) isFinished = true;
}

void Playback::Notify(const std::function<void()>& callback, const BoundEvent<>* event) const {
    if (_owner && callback) Guard(_owner, callback);
    // Checked again, because the callback may have destroyed the owner.
    if (_owner && event) event->Raise();
}

}  // namespace wick
