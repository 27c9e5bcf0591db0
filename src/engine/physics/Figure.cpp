/*
 * Answers containment, overlap, closest point and ray questions about paths thickened by a radius.
 * Each query reduces to tests on single segments, and filled figures add a winding number for
 * their inside. The constructor filters the paths, cleans the radius and then derives the bounds
 * from both, so the three agree. Containment and overlap use those bounds to turn down distant
 * input before any segment is visited.
 */
#include "engine/physics/Figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Gaps up to this wide count as touching, so that rounding cannot put a point of an edge outside.
constexpr float kTouching = 1e-5f;
// A transform whose determinant is no larger than this in size gives an empty figure.
constexpr float kFlatArea = 1e-12f;

// The rest of the code calls `front()` and `back()` on paths unchecked, so an empty one must not
// get in. One infinite or NaN coordinate would spoil the bounds of the whole figure.
bool IsUsable(const Points& path) {
    return !path.empty() && std::ranges::all_of(path, [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

Vec2 ClosestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float span = Dot(along, along);
    // Projects onto the line and clamps to the ends: for (6, 3) against (0, 0) to (4, 0), 24 / 16
    // = 1.5 becomes 1 and gives (4, 0). A segment of no length would divide by zero, so it answers
    // with its start.
    return span > 0.0f ? from + along * std::clamp(Dot(point - from, along) / span, 0.0f, 1.0f) : from;
}

bool IsNearSegment(Vec2 point, Vec2 from, Vec2 to, float reach) {
    const Vec2 gap = point - ClosestOnSegment(point, from, to);
    return Dot(gap, gap) <= reach * reach;
}

// True only if `a` and `b` lie strictly on opposite sides of the line. A point on the line makes
// the product 0, and `SegmentsMeet` leaves that case to its distance tests.
bool Straddles(Vec2 from, Vec2 to, Vec2 a, Vec2 b) {
    return Cross(to - from, a - from) * Cross(to - from, b - from) < 0.0f;
}

// Segments that do not cross are closest at an end of one of them, so four end tests cover every
// other case, parallel and zero-length segments included.
bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float reach) {
    return (Straddles(a, b, c, d) && Straddles(c, d, a, b)) || IsNearSegment(a, c, d, reach) ||
           IsNearSegment(b, c, d, reach) || IsNearSegment(c, a, b, reach) || IsNearSegment(d, a, b, reach);
}

Rect SegmentBounds(Vec2 from, Vec2 to, float margin) { return Rect{from, from}.Including(to).Grown(margin); }

int WindingNumber(const Points& path, Vec2 point) {
    int winding = 0;
    // Starting from the last point makes the first edge the one that closes the path.
    Vec2 from = path.back();
    for (const Vec2& to : path) {
        const float side = Cross(to - from, point - from);
        // Upward edges left of which the point lies add one, downward edges right of which it lies
        // take one away. Each edge counts its lower end but not its upper one, so a corner level
        // with the point is not counted twice, and level edges never count.
        if (from.y <= point.y && to.y > point.y && side > 0.0f) ++winding;
        if (from.y > point.y && to.y <= point.y && side < 0.0f) --winding;
        from = to;
    }
    return winding;
}

/// Keeps the nearest crossing of one ray with the circles and sides that it is shown.
struct RayProbe {
    Vec2 origin;
    Vec2 direction;
    float reach;
    std::optional<RayCrossing> nearest;

    void Offer(float distance, Vec2 normal) {
        if (distance < 0.0f || distance > reach) return;
        // Shrinking the reach makes later offers lose unless they are at least as near.
        reach = distance;
        nearest = RayCrossing{distance, normal};
    }

    void TryCircle(Vec2 center, float radius) {
        const float aside = Cross(direction, center - origin);
        if (std::abs(aside) > radius + kTouching) return;
        // The tolerance above lets `aside` exceed the radius slightly, hence the floor of 0 under
        // the root. With radius 1, the centre 5 ahead and 0.6 aside, half the chord is 0.8 and the
        // ray enters at 4.2.
        const float halfChord = std::sqrt(std::max(0.0f, radius * radius - aside * aside));
        const float distance = Dot(direction, center - origin) - halfChord;
        Offer(distance, radius > 0.0f ? (origin + direction * distance - center) / radius : -direction);
    }

    void TrySide(Vec2 from, Vec2 to, float radius) {
        Vec2 normal = Normalized(Vec2{from.y - to.y, to.x - from.x});
        // Turns the normal against the ray, so that only the side facing it is tried. A parallel
        // side is skipped below, and the circles at its ends stand in for it.
        if (Dot(normal, direction) > 0.0f) normal = -normal;
        const float approach = Dot(normal, direction);
        if (approach == 0.0f) return;
        const Vec2 start = from + normal * radius - origin;
        const Vec2 end = to + normal * radius - origin;
        // Opposite signs mean that the ray's line passes between the two ends. For a ray from the
        // origin along x, a side at x = 3 and radius 0.5, the shifted side lies at 2.5, and -2.5 /
        // -1 gives that distance.
        if (Cross(direction, start) * Cross(direction, end) <= 0.0f) Offer(Dot(normal, start) / approach, normal);
    }
};

}  // namespace

Figure::Figure(std::vector<Points> paths, bool filled, float radius)
    : _paths(std::move(paths)), _filled(filled), _radius(std::isfinite(radius) ? std::max(radius, 0.0f) : 0.0f) {
    std::erase_if(_paths, [](const Points& path) { return !IsUsable(path); });
    if (_paths.empty()) return;

    _bounds = {_paths.front().front(), _paths.front().front()};
    for (const Points& path : _paths) {
        for (const Vec2& point : path) _bounds = _bounds.Including(point);
    }
    _bounds = _bounds.Grown(_radius);
}

// Fewer than three corners enclose nothing, so such paths are dropped here, while `Stroke` keeps
// them.
Figure Figure::Polygon(std::vector<Points> paths) {
    std::erase_if(paths, [](const Points& path) { return path.size() < 3; });
    return {std::move(paths), true, 0.0f};
}

Figure Figure::Box(const Rect& box) {
    return Polygon({Points{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}});
}

Figure Figure::Circle(Vec2 center, float radius) { return Stroke({center}, radius); }

Figure Figure::Stroke(Points points, float radius) { return {{std::move(points)}, false, radius}; }

Figure Figure::Transformed(const Affine& transform) const {
    // Written as a negation so that a NaN determinant also gives an empty figure.
    if (!(std::abs(transform.Determinant()) > kFlatArea)) return {};

    std::vector<Points> paths = _paths;
    for (Points& path : paths) {
        for (Vec2& point : path) point = transform.Point(point);
    }
    // A circle stays a circle under uneven scaling: radius 1 scaled by 2 and 3 becomes 3, not an
    // ellipse.
    return {std::move(paths), _filled, _radius * std::max(Length(transform.x), Length(transform.y))};
}

bool Figure::Contains(Vec2 point) const {
    // The bounds need the same tolerance as the segment test, or they would turn away points that
    // it accepts.
    if (IsEmpty() || !_bounds.Grown(kTouching).Contains(point)) return false;
    return Encloses(point) ||
           AnySegment([&](Vec2 from, Vec2 to) { return IsNearSegment(point, from, to, _radius + kTouching); });
}

bool Figure::Overlaps(const Figure& other) const {
    if (IsEmpty() || other.IsEmpty() || !_bounds.Grown(kTouching).Overlaps(other._bounds)) return false;
    // A figure wholly inside another may have no edges near the other's, so this must be asked as
    // well as the segment tests.
    if (EnclosesAPathOf(other) || other.EnclosesAPathOf(*this)) return true;

    const float reach = _radius + other._radius + kTouching;
    return AnySegment([&](Vec2 a, Vec2 b) {
        return SegmentBounds(a, b, reach).Overlaps(other._bounds) &&
               other.AnySegment([&](Vec2 c, Vec2 d) { return SegmentsMeet(a, b, c, d, reach); });
    });
}

Vec2 Figure::ClosestPoint(Vec2 point) const {
    if (IsEmpty() || Contains(point)) return point;
    const Vec2 onPath = ClosestOnPaths(point);
    // Steps from the nearest path point out to the rim: for a circle of radius 1 at the origin,
    // (3, 4) gives (0.6, 0.8).
    return onPath + Normalized(point - onPath) * _radius;
}

std::optional<RayCrossing> Figure::CastRay(Vec2 origin, Vec2 direction, float maxDistance) const {
    // Must come before the probe, which looks for outer crossings and would miss that the ray has
    // already begun inside.
    if (Contains(origin)) return RayCrossing{0.0f, -direction};
    if (direction == Vec2()) return std::nullopt;

    RayProbe probe{origin, direction, maxDistance, std::nullopt};
    // The outline of a thickened segment is a circle at each end and two shifted sides. With
    // radius 0 the circles still catch rays that run through a corner or along a side.
    ForEachSegment([&](Vec2 from, Vec2 to) {
        probe.TryCircle(from, _radius);
        probe.TryCircle(to, _radius);
        probe.TrySide(from, to, _radius);
    });
    return probe.nearest;
}

bool Figure::Encloses(Vec2 point) const {
    // One path with a winding other than 0 is enough, so either direction of drawing works and a
    // path inside another cuts no hole.
    return _filled && std::ranges::any_of(_paths, [&](const Points& path) { return WindingNumber(path, point) != 0; });
}

/// Where no edges meet, a path lies wholly inside or wholly outside, so one point of it tells.
bool Figure::EnclosesAPathOf(const Figure& other) const {
    return std::ranges::any_of(other._paths, [&](const Points& path) { return Encloses(path.front()); });
}

Vec2 Figure::ClosestOnPaths(Vec2 point) const {
    Vec2 closest = point;
    float least = std::numeric_limits<float>::infinity();
    ForEachSegment([&](Vec2 from, Vec2 to) {
        const Vec2 candidate = ClosestOnSegment(point, from, to);
        const float gap = Dot(candidate - point, candidate - point);
        if (gap < least) {
            least = gap;
            closest = candidate;
        }
    });
    return closest;
}

}  // namespace engine
