/*
 * Drives one property along a route from a start value to an end value. The route is planned from
 * the property's present value, in Begin unless PlayFromEnd has already done so. Show then turns
 * time into eased progress and hands the route's value there to the setter.
 */
#include "engine/tween/Motion.h"

#include <algorithm>
#include <utility>

namespace engine::tween {

Motion::Route Motion::Straight(Channels start, Channels end) {
    // Returns the end itself, since start + (end - start) can miss it by a rounding error.
    return {[=](float progress) { return progress == 1.0f ? end : start + (end - start) * progress; },
            glm::distance(start, end)};
}

Motion::Motion(const Entity& owner, Property property, Channels end, float seconds, Planner planner)
    : Timeline(owner, seconds), _property(std::move(property)), _end(end), _planner(std::move(planner)) {}

void Motion::SetEase(Ease ease) {
    _ease = ease;
    _curve.reset();
}

void Motion::PlayFromEnd() {
    const Channels present = _property.get();
    _route = _planner(EndFrom(present), present);
    Show(kBeforeStart);
}

/// A sequence must know how long its steps take, so a speed is turned into seconds from the present value.
void Motion::BecomeStep() {
    Timeline::BecomeStep();
    if (!_speed) return;
    const Channels present = _property.get();
    // A route planned here serves only for its length; Begin plans again from the value the
    // property has by then.
    TimeBySpeed(_route ? *_route : _planner(present, EndFrom(present)));
}

void Motion::Begin() {
    if (!_route) {
        const Channels start = _property.get();
        _route = _planner(start, EndFrom(start));
    }
    if (_speed) TimeBySpeed(*_route);
}

void Motion::TimeBySpeed(const Route& route) {
    // A distance of 10 at speed 4 takes 2.5 seconds; a speed of zero or less jumps straight to the
    // end.
    _passSeconds = *_speed > 0.0f ? route.length / *_speed : 0.0f;
    _speed.reset();
}

void Motion::Show(double time) {
    // The end is tested first, so a motion of no length never divides by zero.
    const float t = time >= _passSeconds ? 1.0f : time > 0.0 ? static_cast<float>(time / _passSeconds) : 0.0f;
    const bool between = t > 0.0f && t < 1.0f;
    _property.set(_route->at(_curve && between ? _curve->Evaluate(t) : Eased(_ease, t)));
}

}  // namespace engine::tween
