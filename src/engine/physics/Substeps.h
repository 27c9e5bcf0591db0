#pragma once

#include <box2d/box2d.h>

namespace engine::physics {

/// The furthest that any part of a kinematic body may move in one pass of the solver. A wall that moves further can
/// pass right over a ball between two passes, or sink so deep into it that the solver pushes the ball out on the far
/// side: a maze turned fast by a finger would lose its balls through its walls.
inline constexpr float kFurthestKinematicStride = 0.1f;
/// Enough for a rim five units out turning at two turns a second.
inline constexpr int kMostSubsteps = 16;

/// How many passes of the solver a step of `seconds` takes, so that no kinematic body strides further than
/// kFurthestKinematicStride in one. Private to this folder.
int SubstepsFor(const b2World& world, float seconds);

}  // namespace engine::physics
