#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/RigAnimation.h"

namespace engine {

/// One playing of an animation on a track. A `Ref` to it empties soon after something else has taken its place.
class TrackEntry : public Entity {
public:
    /// A null animation is the empty one, which keys nothing.
    TrackEntry(int track, const RigAnimation* animation, bool loops)
        : _track(track), _animation(animation), _loops(loops) {}

    /// At the end of every pass.
    Event<TrackEntry&> Completed;
    /// When another entry takes its place, whether it had finished or not.
    Event<TrackEntry&> Interrupted;

    int Track() const { return _track; }
    /// Empty for the empty animation.
    const std::string& Name() const;
    float Duration() const { return _animation ? _animation->Duration() : 0.0f; }
    bool Loops() const { return _loops; }
    /// Whether it has played through at least once.
    bool IsComplete() const { return _time >= Duration(); }

    /// Seconds since it started. They go on counting through loops and past the end.
    float Time() const { return static_cast<float>(_time); }
    /// Jumps there without raising the events in between.
    void SetTime(float seconds);
    /// Seconds of cross-fade from the entry before it, in place of what the rig says.
    void SetMix(float seconds) { _mix = seconds; }

private:
    friend class Tracks;

    /// When the pass that is playing ends; for a finished one-shot, now.
    double EndOfPass() const;
    bool IsMoving() const;
    void Apply(KeyedPose& pose) const;

    int _track;
    const RigAnimation* _animation;
    bool _loops;
    double _time = 0;
    double _heardUntil = -1;
    bool _hasAdvanced = false;
    bool _hasJumped = false;
    /// On the clock of the entry before it, while it waits in the queue.
    double _startsAt = 0;
    float _mix = 0;
    float _mixed = 0;
    std::shared_ptr<TrackEntry> _fadingOut;
};

}  // namespace engine
