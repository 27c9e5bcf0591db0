#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using Points = std::vector<Vec2>;

/// Where a ray first meets a figure.
struct RayCrossing {
    float distance = 0.0f;
    Vec2 normal;
};

/// Any collider's geometry: some paths, and everything within a radius of them. So a circle is one point with a
/// radius, a capsule two, an edge an open path, and a polygon closed ones.
///
/// Paths may be concave, cross themselves or each other and repeat points; the figure is their union, edges included.
class Figure {
public:
    Figure() = default;

    static Figure Polygon(std::vector<Points> paths);
    static Figure Box(const Rect& box);
    static Figure Circle(Vec2 center, float radius);
    static Figure Stroke(Points points, float radius);

    /// The figure seen through `transform`; the radius grows with the longer axis. Empty if that flattens the plane.
    Figure Transformed(const Affine& transform) const;

    /// An empty figure contains, overlaps and stops nothing.
    bool IsEmpty() const { return _paths.empty(); }
    bool IsFilled() const { return _filled; }
    const std::vector<Points>& Paths() const { return _paths; }
    float Radius() const { return _radius; }
    const Rect& Bounds() const { return _bounds; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Figure& other) const;

    /// A point inside is its own closest point, and so is any point when the figure is empty.
    Vec2 ClosestPoint(Vec2 point) const;

    /// `direction` has length 1. A ray that starts inside crosses at distance 0.
    std::optional<RayCrossing> CastRay(Vec2 origin, Vec2 direction, float maxDistance) const;

    /// Calls `visit(from, to)` for each segment until it returns true, and tells whether it did. A lone point is a
    /// segment of no length.
    template <class Visit>
    bool AnySegment(Visit&& visit) const {
        for (const Points& path : _paths) {
            for (std::size_t i = 1; i < path.size(); ++i) {
                if (visit(path[i - 1], path[i])) return true;
            }
            if ((_filled || path.size() == 1) && visit(path.back(), path.front())) return true;
        }
        return false;
    }

    template <class Visit>
    void ForEachSegment(Visit&& visit) const {
        AnySegment([&](Vec2 from, Vec2 to) {
            visit(from, to);
            return false;
        });
    }

private:
    Figure(std::vector<Points> paths, bool filled, float radius);

    bool Encloses(Vec2 point) const;
    bool EnclosesAPathOf(const Figure& other) const;
    Vec2 ClosestOnPaths(Vec2 point) const;

    std::vector<Points> _paths;
    bool _filled = false;
    float _radius = 0.0f;
    Rect _bounds;
};

}  // namespace engine
