#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;  // Swings a tenth of the way past the end.
constexpr float kElasticPeriod = 0.3f;

float Sine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10.0f * (t - 1.0f)); }
float Circ(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float Elastic(float t) { return Expo(t) * std::cos((t - 1.0f) * 2.0f * kPi / kElasticPeriod); }
float Back(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }

/// Four hops under one gravity, each half as long as the next; the last is cut off at its peak.
float Bounce(float t) {
    constexpr float kSpan = 2.75f;
    const float fall = (1.0f - t) * kSpan;
    if (fall < 1.0f) return 1.0f - Quad(fall);
    if (fall < 2.0f) return Quad(0.5f) - Quad(fall - 1.5f);
    if (fall < 2.5f) return Quad(0.25f) - Quad(fall - 2.25f);
    return Quad(0.125f) - Quad(fall - 2.625f);
}

/// The "in" curve of each family, in the order of `Ease`. The other two forms are reflections of it.
constexpr std::array kFamilies{Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce};
enum Form { In, Out, InOut, FormCount };

}  // namespace

float Eased(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;

    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto curve = kFamilies.at(index / FormCount);
    if (index % FormCount == In) return curve(t);
    if (index % FormCount == Out) return 1.0f - curve(1.0f - t);
    return t < 0.5f ? curve(2.0f * t) / 2.0f : 1.0f - curve(2.0f - 2.0f * t) / 2.0f;
}

}  // namespace engine
