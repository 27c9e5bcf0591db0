#pragma once

#include <vector>

#include "engine/tween/Motion.h"

/// The ways other than straight that a motion can take. Private to this folder.
namespace engine::tween::routes {

/// Between Euler angles, each the short way round.
Motion::Route ShortestTurn(Channels start, Channels end);

Motion::Planner Hops(float height, int hops);

/// A Catmull-Rom curve from the start through `points` to the end, travelled at an even pace.
Motion::Planner Through(std::vector<Channels> points);

/// Straight from each of `offsets`, counted from the start value, to the next, and last back to the start value.
Motion::Planner Jolts(std::vector<Channels> offsets);

/// Swings about the start value, first by nearly `amount`, and dies away.
Motion::Planner Swings(Channels amount, int swings);

}  // namespace engine::tween::routes
