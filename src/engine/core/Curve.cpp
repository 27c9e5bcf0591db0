/*
 * Evaluates cubic Hermite pieces, each shaped by its two keys' values and the slopes facing each
 * other.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    // Two keys at one time would divide by zero.
    const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return Curve({{fromTime, fromValue}, {toTime, toValue}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so the span below is never zero, and of keys
    // at the same time the last one counts.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& a = *(next - 1);
    if (next == _keys.end()) return a.value;

    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * a.value + t * span * a.outSlope) +
           t * t * ((1 + 2 * u) * b.value - u * span * b.inSlope);
}

}  // namespace engine
