#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

/// What every tween has: a delay, passes and callbacks. On its own it is a timer; subclasses show something.
/// Private to this folder.
class Timeline {
public:
    struct Settings {
        double delay = 0.0;
        int passes = 1;
        LoopMode loopMode = LoopMode::Restart;
        bool unscaled = false;
        bool paused = false;
        std::string id;
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
    };

    Timeline(const Entity& owner, double passSeconds);
    virtual ~Timeline() = default;

    void SetTarget(const Entity& target);
    bool HasTarget(const Entity& target) const;
    const Ref<const Entity>& Owner() const { return _owner; }

    /// False once it has ended, or its owner or target is destroyed.
    bool IsAlive() const;

    /// From now on a sequence drives it, and it lasts as long as that does.
    virtual void BecomeStep() { _isStep = true; }
    bool IsStep() const { return _isStep; }

    /// With the delay and all passes; infinite if endless.
    double TotalSeconds() const;

    void Advance(double seconds);

    /// Shows the state at `time`, which counts the delay too. A sequence may also seek backwards.
    void Seek(double time);

    void Complete();
    virtual void Kill() { _ended = true; }

    Settings settings;

protected:
    /// Given to `Show` to undo a pass.
    static constexpr double kBeforeStart = -1.0;

    /// Runs once, when the delay ends.
    virtual void Begin() {}

    /// Shows the state `time` seconds into a pass.
    virtual void Show(double /*time*/) {}

    double _passSeconds;

private:
    enum class Stage { Fresh, Rewound, Playing, Finished };

    void Start();
    void Rewind();
    void PlayTo(double time);
    void Finish();
    void ShowPass(double time);
    void Notify(const std::function<void()>& callback) const;

    Ref<const Entity> _owner;
    Ref<const Entity> _target;
    Stage _stage = Stage::Fresh;
    double _elapsed = 0.0;
    int _pass = 0;
    bool _isStep = false;
    bool _ended = false;
};

}  // namespace engine::tween
