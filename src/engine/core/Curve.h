#pragma once

#include <vector>

namespace engine {

/// A value over time, as cubic pieces between keys. It holds its end values outside them, and is 0 without any.
/// In content: a list of `[time, value]` (straight lines), `[time, value, slope]` or `[time, value, in, out]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace engine
