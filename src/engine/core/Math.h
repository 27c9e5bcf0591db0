#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Vectors start at zero. Their == is exact: game rules compare with Approximately.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Safe for a reversed range, where the low limit is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// 1 for zero too.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
/// Half goes to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
/// These saturate, and give 0 for NaN.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float SquaredLength(Vec2 v) { return Dot(v, v); }
inline float SquaredLength(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Length(Vec2 v) { return std::sqrt(SquaredLength(v)); }
inline float Length(Vec3 v) { return std::sqrt(SquaredLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

bool Approximately(float a, float b);
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float longest);
/// Anticlockwise, in degrees.
Vec2 Rotated(Vec2 v, float degrees);
/// The direction of `v` in degrees from the x axis, in -180..180.
float AngleOf(Vec2 v);
float SignedAngle(Vec2 from, Vec2 to);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A critically damped approach that takes about `smoothTime`. The caller keeps `velocity` between frames.
template <class T>
T SmoothDamp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = from - to;
    const T drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

/// Degrees, applied about z, then x, then y. They read back in 0..360.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
/// A turn in the plane of the screen.
Quat FromAngle(float degrees);
Quat Slerp(Quat from, Quat to, float t);

/// An axis-aligned box that includes its edges.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    static Rect FromCorner(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    Vec2 Extents() const { return Size() * 0.5f; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    Vec2 ClosestPoint(Vec2 p) const { return {Clamp(p.x, min.x, max.x), Clamp(p.y, min.y, max.y)}; }
    Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    Rect Including(const Rect& o) const { return Including(o.min).Including(o.max); }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

/// A transform of the plane: where the two axes and the origin go. `a * b` applies `b` first.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    /// The box round a transformed box.
    Rect Bounds(const Rect& box) const;
    float Determinant() const { return Cross(x, y); }
    /// The one scale that changes areas as much as this transform does.
    float MeanScale() const { return std::sqrt(std::abs(Determinant())); }
    /// A transform that flattens the plane has no inverse: the result then maps everything to zero.
    Affine Inverse() const;

    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};

/// Channels in 0..1, not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
