#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace engine {

/// What a line of keys can change. Those up to `Blue` are numbers, the others words.
enum class Channel {
    X,
    Y,
    Rotation,
    ScaleX,
    ScaleY,
    Scale,
    Squash,
    Alpha,
    Red,
    Green,
    Blue,
    Show,
    Order,
    Active,
    Sprite
};

constexpr bool IsNumber(Channel channel) { return channel <= Channel::Blue; }

/// How far animation has taken a bone or an object from its rest: one value for each channel that is a number.
class Offsets {
public:
    float& operator[](Channel channel) { return _values[static_cast<std::size_t>(channel)]; }
    float operator[](Channel channel) const { return _values[static_cast<std::size_t>(channel)]; }

    Vec2 Shift() const { return {(*this)[Channel::X], (*this)[Channel::Y]}; }
    float Turn() const { return (*this)[Channel::Rotation]; }
    Vec2 Stretch() const;
    Color Tint() const;

    /// Goes a share of the way to `other`, turning the short way round so that a finished spin does not unwind.
    void BlendTowards(const Offsets& other, float share);

private:
    std::array<float, static_cast<std::size_t>(Channel::Blue) + 1> _values{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
};

}  // namespace engine
