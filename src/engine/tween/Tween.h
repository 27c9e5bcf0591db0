#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace tween {
class Timeline;
}

enum class LoopMode {
    Restart,  ///< Each pass jumps back to the start.
    Yoyo,     ///< Every second pass plays backwards.
};

/// The handle of a tween that one of the functions of Tweens.h started.
///
/// Copy it, keep it or drop it: the tween plays on regardless. Every call is harmless on an empty handle and after
/// the tween has ended. Chain the settings straight after starting it. A routine can `co_await` the handle.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<tween::Timeline>& timeline) : _timeline(timeline) {}

    /// The default is `OutQuad`. A sequence is not eased; its steps are.
    Tween Ease(engine::Ease ease) const;
    Tween Ease(Curve curve) const;

    /// Waits once, before the first pass. The start value is read when the wait ends.
    Tween Delay(float seconds) const;

    /// Plays `passes` times in all; out and back is two.
    Tween Loops(int passes, LoopMode mode = LoopMode::Restart) const;
    Tween Forever(LoopMode mode = LoopMode::Restart) const { return Loops(kForever, mode); }

    /// The end value is an offset from the start value.
    Tween Relative() const;

    /// Jumps to the given value now and plays to the present one. Call it after `Relative`.
    Tween From() const;

    /// The duration that was given is a speed, in units per second.
    Tween SpeedBased() const;

    /// Ignores the time scale.
    Tween Unscaled() const;

    /// Names it for `tween::KillById`.
    Tween Id(std::string id) const;

    /// Gives a sequence or a value tween a target: it dies with it, and `tween::KillAll(target)` finds it.
    Tween Target(const Entity& target) const;

    /// Each of these replaces the callback set before it.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Ends it where it is, without its completion callback.
    void Kill() const;

    /// Ends it on its end value and runs its completion callback before returning. An endless tween is only killed.
    void Complete() const;

    void Pause() const;
    void Resume() const;

    /// Neither completed nor killed, though perhaps paused or in its delay.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsDone() const { return !IsActive(); }

protected:
    /// Null unless active.
    std::shared_ptr<tween::Timeline> Lock() const;

private:
    friend class Sequence;

    template <class Change>
    Tween Changed(Change change) const;

    std::weak_ptr<tween::Timeline> _timeline;
};

/// Plays other tweens along one timeline; `tween::Sequence` starts one. Add the steps first, then its settings.
///
/// Set a tween up fully before adding it. An endless step makes the sequence endless. A step that is killed, or
/// whose target is destroyed, leaves a gap.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything added so far.
    Sequence Then(const Tween& step) const;

    /// Together with the step added last.
    Sequence With(const Tween& step) const;

    /// At a time counted from the start.
    Sequence At(float seconds, const Tween& step) const;

    Sequence Wait(float seconds) const;
    Sequence Call(std::function<void()> callback) const;

private:
    template <class Start>
    Sequence Added(const Tween& step, Start start) const;
};

}  // namespace engine
