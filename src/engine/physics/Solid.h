#pragma once

#include <variant>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Figure.h"

/// Figures in the solver's terms. Private to this folder.
namespace engine::physics {

/// The solver aborts on what is not a number, and the game's floats may divide by zero.
inline float Bounded(float value) {
    constexpr float kLargest = 1e6f;
    return std::isnan(value) ? 0.0f : Clamp(value, -kLargest, kLargest);
}

inline b2Vec2 ToSolver(Vec2 v) { return {Bounded(v.x), Bounded(v.y)}; }
inline Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }

using SolidPart = std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape>;

/// `figure` as shapes that the solver accepts, without whatever is too small or too thin for it.
std::vector<SolidPart> SolidParts(const Figure& figure);

/// Spreads `mass` evenly over the fixtures of `body`, and keeps its velocity.
void SpreadMass(b2Body& body, float mass);

}  // namespace engine::physics
