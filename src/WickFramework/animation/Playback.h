#pragma once

#include <memory>

#include "WickFramework/animation/AnimationOptions.h"

namespace wick {

/// What one kind of code animation does to its target. The Playback decides when.
class Motion {
public:
    virtual ~Motion() = default;

    virtual bool HasTarget() const = 0;
    /// Once, when the first delay is over.
    virtual void Capture() = 0;
    virtual void BeginIteration() {}
    /// `eased` is the curve's value, which may overshoot 0..1.
    virtual void Apply(float eased) = 0;
    virtual void EndIteration(LoopType /*loopType*/) {}
    /// Whether it heeds its handle's pause and reports its end there.
    virtual bool IsSteerable() const { return true; }
};

/// The timing that all code animations share: delays, iterations and callbacks. Its progress lives here and not in the
/// routine, so that a new routine can take up a stopped animation.
class Playback {
public:
    Playback(const engine::Entity& owner, const engine::Entity& host, std::unique_ptr<Motion> motion, float seconds,
             const engine::Curve& curve, AnimationOptions options);

    static engine::Routine Play(std::shared_ptr<Playback> self);

    /// Runs the routine, and may own the curve.
    const engine::Ref<const engine::Entity> host;
    engine::RoutineHandle routine;
    bool isPaused = false;
    bool isStopped = false;
    bool isFinished = false;

private:
    bool CanGoOn() const { return _owner && !isStopped && _motion->HasTarget(); }
    bool HasIterationsLeft() const { return _options.loop || _count < _options.iterations; }
    bool IsGoingBackwards() const { return _options.loopType == LoopType::Yoyo && _count % 2 == 1; }

    void Begin();
    void BeginIteration();
    void Advance();
    void EndIteration();
    void Complete();
    void Notify(const std::function<void()>& callback, const engine::BoundEvent<>* event) const;

    engine::Ref<const engine::Entity> _owner;
    std::unique_ptr<Motion> _motion;
    float _seconds;
    const engine::Curve& _curve;
    AnimationOptions _options;

    bool _hasBegun = false;
    bool _hasCompleted = false;
    int _count = 0;
    /// How far the running iteration is, in 0..1. Empty between iterations.
    std::optional<float> _phase;
};

}  // namespace wick
