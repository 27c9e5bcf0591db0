/*
 * Computes the scalar, vector, rotation and plane-transform results that are too long to sit
 * inline. Nothing here keeps state, so calls may come in any order. Angles enter and leave in
 * degrees and turn into radians only around the trigonometry. Overloads for two and three
 * dimensions share one template, and degenerate input mostly gets a fixed answer, such as zero for
 * a vector without direction.
 */
#include "engine/core/Math.h"

#include <limits>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kSamePlaceSquared = 1e-10f;

int Saturate(float whole) {
    // NaN fails both comparisons in Clamp and would reach the cast, which is undefined for it.
    if (std::isnan(whole)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as double because float cannot hold the largest int: it rounds up to 2^31, which
    // overflows the cast.
    return static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class V>
V UnitOrZero(V v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : V{};
}

template <class V>
V StepTowards(V from, V to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters when maxStep is negative, as the division would otherwise be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// Rounding leaves an unturned axis a hair below zero, which must not read back as 360.
float PositiveDegrees(float radians) {
    constexpr float kNoise = 1e-4f;
    const float degrees = Degrees(radians);
    // Adding 0.0f turns a negative zero, which std::max lets through, into a plain one.
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f) + 0.0f;
}

}  // namespace

int RoundToInt(float value) { return Saturate(Round(value)); }
int FloorToInt(float value) { return Saturate(std::floor(value)); }
int CeilToInt(float value) { return Saturate(std::ceil(value)); }

float Repeat(float value, float length) {
    // Repeat(-30, 360) has floor -1 and gives 330. Rounding can make the result equal `length`, as
    // for a tiny negative value.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

// PingPong(4, 3) wraps 4 within 6, finds it 1 away from 3 and gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, so the result is -20. A half turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

bool Approximately(float a, float b) {
    constexpr float kRelative = 1e-6f;
    // The tolerance scales with the operands, so nothing but zero is approximately zero.
    return std::abs(a - b) <= kRelative * std::max(std::abs(a), std::abs(b));
}
bool Approximately(Vec2 a, Vec2 b) { return SquaredLength(a - b) < kSamePlaceSquared; }
bool Approximately(Vec3 a, Vec3 b) { return SquaredLength(a - b) < kSamePlaceSquared; }

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }
Vec2 ClampLength(Vec2 v, float longest) { return Length(v) > longest ? Normalized(v) * longest : v; }
Vec2 Rotated(Vec2 v, float degrees) { return Affine::From({}, degrees).Vector(v); }
float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
float SignedAngle(Vec2 from, Vec2 to) { return Degrees(std::atan2(Cross(from, to), Dot(from, to))); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

Quat FromAngle(float degrees) { return glm::angleAxis(Radians(degrees), Vec3{0, 0, 1}); }

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Vec3{0, 1, 0}) * glm::angleAxis(Radians(degrees.x), Vec3{1, 0, 0}) *
           FromAngle(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kGimbalLock = 0.99999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    // Near x = ±90 degrees the y and z axes line up and the usual matrix terms vanish. All the
    // turn is then given to y, with z set to 0.
    const bool locked = std::abs(sinX) > kGimbalLock;
    const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
    // asin covers only -90..90, so angles may return as an equivalent triple: (120, 0, 0) reads
    // back as (60, 180, 180).
    return {PositiveDegrees(std::asin(sinX)), PositiveDegrees(y), PositiveDegrees(z)};
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const float c = std::cos(Radians(degrees));
    const float s = std::sin(Radians(degrees));
    return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
}

Rect Affine::Bounds(const Rect& box) const {
    const Vec2 size = box.Size();
    return Rect::FromCenter(Point(box.Center()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                                  std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}

Affine Affine::Inverse() const {
    const float k = 1 / Determinant();
    if (!std::isfinite(k)) return {{}, {}, {}};
    Affine inverse{{y.y * k, -x.y * k}, {-y.x * k, x.x * k}, {}};
    // Needs the inverted axes set first: undoing p = A*q + o gives an origin of minus the inverted
    // A times o.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace engine
