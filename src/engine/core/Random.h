#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// A small generator that gives the same numbers on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    /// In 0..1, both included.
    float Value();
    /// Excludes `top`; gives `bottom` when the two are equal.
    int Range(int bottom, int top);
    /// Includes both ends, which may be reversed.
    float Range(float from, float to) { return LerpUnclamped(from, to, Value()); }
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

/// The game's one generator, seeded for each run. Decoration that must not disturb it keeps a RandomStream.
class Random {
public:
    static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }
    static RandomStream& Stream();

    static float Value() { return Stream().Value(); }
    static int Range(int bottom, int top) { return Stream().Range(bottom, top); }
    static float Range(float from, float to) { return Stream().Range(from, to); }
    /// A position in a list of this size; 0 for an empty one.
    static int Index(std::size_t size) { return Range(0, static_cast<int>(size)); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
};

}  // namespace engine
