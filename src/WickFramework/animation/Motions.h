/*
 * Defines what a Playback can drive: a pose, a rotation, a number and a colour. Each reports
 * through HasTarget whether there is still something to change, and the Playback gives up when
 * there is not. Targets are set at construction, while the starting state is captured after the
 * first delay, apart from ValueMotion, which is given its start.
 */
#pragma once

#include "WickFramework/animation/Playback.h"

namespace wick {

/// Position, local scale and the angle about z. With a `jumpPower`, y also rises in an arch of that height.
class PoseMotion final : public Motion {
public:
    PoseMotion(engine::Object& object, const PoseTargets& targets, const AnimationOptions& options,
               float jumpPower = 0);

    bool HasTarget() const override { return bool(_object); }
    void Capture() override;
    void Apply(float eased) override;
    void EndIteration(LoopType loopType) override;

private:
    using Axes = std::array<std::optional<float>, 3>;

    // Reads in the same space that ApplyPosition writes to. Mixing the two would make a child of a
    // moved parent jump.
    engine::Vec3 Position() const { return _isLocal ? _object->LocalPosition() : _object->Position(); }
    void ApplyPosition(float eased);
    void LandOnAngle();
    void MoveOn();

    engine::Ref<engine::Object> _object;
    // May be empty. When set, Capture takes the target values from this object's pose at that
    // moment; its later moves are not followed.
    engine::Ref<engine::Object> _model;
    bool _isLocal;
    float _jumpPower;
    // An empty axis is left to whatever else moves the object.
    Axes _position;
    Axes _scale;
    std::optional<float> _angle;
    // The angle first asked for, kept apart because incremental iterations raise the target angle.
    float _angleStep;
    engine::Vec3 _startPosition;
    engine::Vec3 _startScale;
    float _startAngle = 0;
};

/// A turn about all three axes.
class RotationMotion final : public Motion {
public:
    RotationMotion(engine::Object& object, engine::Vec3 degrees, bool isLocal);

    bool HasTarget() const override { return bool(_object); }
    void Capture() override { _start = _object->Rotation(); }
    void Apply(float eased) override;
    void EndIteration(LoopType loopType) override;

private:
    void Write(engine::Quat rotation);

    engine::Ref<engine::Object> _object;
    bool _isLocal;
    engine::Quat _step;
    engine::Quat _target;
    // The identity, with w first.
    engine::Quat _start{1, 0, 0, 0};
};

/// A number that closes, every frame, the curve's share of the distance that is left.
class ValueMotion final : public Motion {
public:
    ValueMotion(std::function<void(float)> setter, float start, float end)
        : _setter(std::move(setter)), _start(start), _end(end), _step(end) {}

    bool HasTarget() const override { return bool(_setter); }
    void Capture() override {}
    // Apply works on from the last value, so that has to be set back before a new run.
    void BeginIteration() override { _value = _start; }
    void Apply(float eased) override;
    void EndIteration(LoopType loopType) override;

private:
    std::function<void(float)> _setter;
    float _start;
    float _end;
    float _step;
    float _value = 0;
};

/// The colour of anything with a tint.
template <class Tinted>
class BlendMotion final : public Motion {
public:
    BlendMotion(Tinted& target, const BlendOptions& to) : _target(&target), _r(to.r), _g(to.g), _b(to.b), _a(to.a) {}

    bool HasTarget() const override { return bool(_target); }
    // Playback therefore goes on applying it during a pause, and does not mark its handle as
    // finished.
    bool IsSteerable() const override { return false; }
    void Capture() override { _start = _target->Tint(); }
    void Apply(float eased) override {
        const engine::Color now = _target->Tint();
        // A channel without a target aims at its present value. If nothing else writes to it,
        // start and goal are equal and it stays put.
        const engine::Color goal{_r.value_or(now.r), _g.value_or(now.g), _b.value_or(now.b), _a.value_or(now.a)};
        _target->SetTint(engine::LerpUnclamped(_start, goal, eased));
    }

private:
    engine::Ref<Tinted> _target;
    std::optional<float> _r, _g, _b, _a;
    engine::Color _start;
};

}  // namespace wick
