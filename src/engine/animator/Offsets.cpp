/*
 * Combines channel values into a stretch and a tint, and blends one set of offsets into another.
 */
#include "engine/animator/Offsets.h"

namespace engine {

Vec2 Offsets::Stretch() const {
    constexpr float kFlattest = 0.01f;
    const Offsets& self = *this;
    // The lower bound keeps the division below from reaching zero. A squash of .5 doubles the
    // width and halves the height.
    const float squash = std::max(self[Channel::Squash], kFlattest);
    return Vec2(self[Channel::ScaleX] / squash, self[Channel::ScaleY] * squash) * self[Channel::Scale];
}

Color Offsets::Tint() const {
    const auto level = [this](Channel channel) { return Clamp01((*this)[channel]); };
    return {level(Channel::Red), level(Channel::Green), level(Channel::Blue), level(Channel::Alpha)};
}

void Offsets::BlendTowards(const Offsets& other, float share) {
    // Taken before the loop, which overwrites Rotation with a plain blend; the shorter turn is put
    // back afterwards.
    const float turn = LerpAngle(Turn(), other.Turn(), share);
    for (std::size_t i = 0; i < _values.size(); ++i) _values[i] = Lerp(_values[i], other._values[i], share);
    (*this)[Channel::Rotation] = turn;
}

}  // namespace engine
