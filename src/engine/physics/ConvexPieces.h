#pragma once

#include <vector>

#include "engine/physics/Figure.h"

namespace engine::physics {

inline constexpr std::size_t kMaxPieceCorners = 8;

/// The solver tells nothing finer apart, in world units.
inline constexpr float kFinestDetail = 0.01f;

/// `path` without the points that lie within `kFinestDetail` of the one kept before them.
Points WithoutRepeats(const Points& path);

/// Cuts the inside of any closed path into pieces that the solver accepts: strictly convex, anticlockwise, of 3 to
/// `kMaxPieceCorners` corners. Slivers are dropped, so a path with no area gives none.
std::vector<Points> ConvexPieces(const Points& outline);

}  // namespace engine::physics
