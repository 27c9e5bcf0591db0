#pragma once

#include <span>
#include <vector>

#include "engine/physics/Colliders.h"

/// Fits a polygon collider round a mesh of triangles.
namespace mimsy::ColliderUtils {

/// `indices` name three vertices for each triangle.
void RecalculatePolygonCollider2D(engine::PolygonCollider& collider, std::span<const engine::Vec2> worldVertices,
                                  std::span<const int> indices);

/// One closed path for each border of the mesh, or its convex hull when it has no border. Vertices that coincide count
/// as one, so a seam is no border.
std::vector<engine::Points> TraceOutline(std::span<const engine::Vec2> vertices, std::span<const int> indices);

/// Leaves out the points of a closed path at which it turns by no more than `tolerance`, a sine.
engine::Points SimplifyCollinear(const engine::Points& points, float tolerance);

/// Anticlockwise, without repeating its first point.
engine::Points ConvexHull(engine::Points points);

}  // namespace mimsy::ColliderUtils
