/*
 * Puts the curve's value into effect on an object's pose, its rotation or a plain number. Playback
 * has the start captured once, applies the eased value as the frames go by, and ends each
 * iteration here, where the Incremental loop type shifts the target for the next one.
 */
#include "WickFramework/animation/Motions.h"

namespace wick {

using namespace engine;

namespace {

using Axes = std::array<std::optional<float>, 3>;

bool IsAnyGiven(const Axes& axes) { return axes[0] || axes[1] || axes[2]; }

// Replaces numbers alone. An axis without a target stays without one, so the caller still chooses
// which axes move.
void ReplaceGiven(Axes& axes, Vec3 values) {
    for (int axis = 0; axis < 3; ++axis) {
        if (axes[axis]) axes[axis] = values[axis];
    }
}

Vec3 Blended(Vec3 current, Vec3 start, const Axes& targets, float eased) {
    for (int axis = 0; axis < 3; ++axis) {
        // Unclamped, so a curve that overshoots carries the value past its target: from 0 to 10,
        // an eased value of 1.1 gives 11.
        if (targets[axis]) current[axis] = LerpUnclamped(start[axis], *targets[axis], eased);
    }
    return current;
}

/// 0 at both ends and 1 halfway.
float Arch(float t) { return 4 * t * (1 - t); }

}  // namespace

PoseMotion::PoseMotion(Object& object, const PoseTargets& targets, const AnimationOptions& options, float jumpPower)
    : _object(&object),
      _model(options.transformTarget),
      _isLocal(options.localPos),
      _jumpPower(jumpPower),
      _position{targets.x, targets.y, targets.z},
      _scale{targets.xScale, targets.yScale, targets.zScale},
      _angle(targets.rotation),
      _angleStep(targets.rotation.value_or(0)) {}

void PoseMotion::Capture() {
    if (_model) {
        ReplaceGiven(_position, _model->Position());
        ReplaceGiven(_scale, _model->LocalScale());
    }
    _startPosition = Position();
    _startScale = _object->LocalScale();
    _startAngle = _object->Angle();
}

void PoseMotion::Apply(float eased) {
    if (IsAnyGiven(_position)) ApplyPosition(eased);
    if (IsAnyGiven(_scale)) _object->SetLocalScale(Blended(_object->LocalScale(), _startScale, _scale, eased));
    // Clamped, unlike position and scale, so the angle does not overshoot.
    if (_angle) _object->SetEuler({_object->Euler().x, 0, LerpAngle(_startAngle, *_angle, Clamp01(eased))});
}

void PoseMotion::ApplyPosition(float eased) {
    Vec3 position = Blended(Position(), _startPosition, _position, eased);
    // Added to a y that was blended anew from the start, so the arch does not pile up from frame
    // to frame; this relies on y having a target. A power of 2 adds 1.5 at 0.25 and 2 halfway.
    position.y += _jumpPower * Arch(eased);
    _isLocal ? _object->SetLocalPosition(position) : _object->SetPosition(position);
}

void PoseMotion::EndIteration(LoopType loopType) {
    // A yoyo may have ended back at its start, where landing on the target would make it jump. The
    // landing comes before MoveOn, which reads the angle reached.
    if (_angle && loopType != LoopType::Yoyo) LandOnAngle();
    if (loopType == LoopType::Incremental) MoveOn();
}

void PoseMotion::LandOnAngle() {
    Vec3 degrees = _isLocal ? _object->LocalEuler() : _object->Euler();
    degrees.z = *_angle;
    _isLocal ? _object->SetLocalEuler(degrees) : _object->SetEuler(degrees);
}

/// The next iteration covers the same distance again, from the place that this one reached.
void PoseMotion::MoveOn() {
    const Vec3 reached = Position();
    for (int axis = 0; axis < 3; ++axis) {
        // From 1 to 3: having reached 3, the next target is 3 + (3 - 1) = 5.
        if (_position[axis]) *_position[axis] += reached[axis] - _startPosition[axis];
    }
    _startPosition = reached;
    _startAngle = _object->Angle();
    // Goes on by the angle asked for and not by the distance covered: from 30 to 90, then to 180.
    if (_angle) _angle = _startAngle + _angleStep;
}

RotationMotion::RotationMotion(Object& object, Vec3 degrees, bool isLocal)
    : _object(&object), _isLocal(isLocal), _step(FromEuler(degrees)), _target(_step) {}

void RotationMotion::Apply(float eased) {
    // A quaternion and its negative are the same rotation; choosing the sign picks the shorter way
    // round.
    const Quat nearTarget = glm::dot(_start, _target) < 0 ? -_target : _target;
    const float t = Clamp01(eased);
    // Between the ends the weighted sum is shorter than a unit quaternion, so it has to be
    // normalized.
    Write(glm::normalize(_start * (1 - t) + nearTarget * t));
}

void RotationMotion::EndIteration(LoopType loopType) {
    if (loopType == LoopType::Restart) Write(_target);
    if (loopType != LoopType::Incremental) return;
    _start = _object->Rotation();
    // Multiplied on the right, so the step turns about the axes as already turned.
    _target = _start * _step;
}

void RotationMotion::Write(Quat rotation) {
    _isLocal ? _object->SetLocalRotation(rotation) : _object->SetRotation(rotation);
}

void ValueMotion::Apply(float eased) {
    // Goes on from the last value, so the result depends on the number of frames: toward 10 with
    // 0.5 in two frames, 0 becomes 5 and then 7.5.
    _value = Lerp(_value, _end, eased);
    _setter(_value);
}

void ValueMotion::EndIteration(LoopType loopType) {
    if (loopType == LoopType::Restart) _setter(_value);
    if (loopType == LoopType::Incremental) _end = _value + _step;
}

}  // namespace wick
