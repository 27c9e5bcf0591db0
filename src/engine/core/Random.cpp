/*
 * Draws every number from one 64-bit state, so the same seed and the same order of calls repeat
 * the same results.
 */
#include "engine/core/Random.h"

namespace engine {

// The SplitMix64 sequence: every seed is a good one, and the state is a single word.
std::uint64_t RandomStream::Next() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float RandomStream::Value() {
    // Floats hold 24-bit integers exactly, and dividing by the largest makes 1 reachable.
    constexpr std::uint64_t kFloatSteps = (1 << 24) - 1;
    return static_cast<float>(Next() & kFloatSteps) / kFloatSteps;
}

int RandomStream::Range(int bottom, int top) {
    const std::int64_t span = std::int64_t{top} - bottom;
    // Returns without drawing, so the sequence does not advance.
    if (span == 0) return bottom;
    // Range(5, 2) has span -3 and offsets 0..2, giving 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? bottom + offset : bottom - offset);
}

Vec2 RandomStream::InsideUnitCircle() {
    // The root spreads points evenly by area.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace engine
