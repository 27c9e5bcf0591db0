/*
 * Turns a triangle mesh into the closed paths of a polygon collider. Vertices are first welded
 * into shared points, then edges used by a single triangle are kept as the border and walked from
 * point to point into loops. Straight stretches are thinned out, and paths with fewer than three
 * corners are dropped. A mesh without a border gets its convex hull instead.
 */
#include "houses/views/ColliderUtils.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <utility>

namespace mimsy::ColliderUtils {

using namespace engine;

namespace {

constexpr float kWeldDistance = 1e-5f;
constexpr float kStraightTolerance = 1e-6f;
constexpr float kLeastLengthProduct = 1e-8f;
constexpr std::size_t kLeastCorners = 3;

struct Welded {
    Points points;
    /// For each vertex of the mesh, its place in `points`.
    std::vector<std::size_t> pointOf;
};

struct Edge {
    std::size_t from;
    std::size_t to;
    int triangles = 0;
};

/// For each point, where the border edges that leave it lead.
using Exits = std::vector<std::vector<std::size_t>>;

// Snaps each vertex to a grid of 1e-5 and lets the first one in a cell stand for the rest. For
// example, x of 0.000009 and 0.000012 both round to cell 1, so they become one point if y agrees
// too.
Welded Weld(std::span<const Vec2> vertices) {
    Welded welded;
    std::map<std::pair<float, float>, std::size_t> cells;
    for (const Vec2& vertex : vertices) {
        const std::pair cell(Round(vertex.x / kWeldDistance), Round(vertex.y / kWeldDistance));
        const auto [entry, isNew] = cells.try_emplace(cell, welded.points.size());
        if (isNew) welded.points.push_back(vertex);
        welded.pointOf.push_back(entry->second);
    }
    return welded;
}

/// The edges that belong to one triangle only, in the order in which they were met.
std::vector<Edge> BorderEdges(const Welded& mesh, std::span<const int> indices) {
    std::vector<Edge> edges;
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> known;
    const auto count = [&](int fromVertex, int toVertex) {
        // An index outside the vertices, negative ones included, throws here.
        const std::size_t from = mesh.pointOf.at(static_cast<std::size_t>(fromVertex));
        const std::size_t to = mesh.pointOf.at(static_cast<std::size_t>(toVertex));
        // Welding can shrink an edge to a point. Counted, it would pass for a border edge that
        // leads back to itself.
        if (from == to) return;
        // The key ignores direction, since neighbouring triangles may run along a shared edge in
        // opposite ways. The stored edge keeps the direction in which it was first met.
        const auto [entry, isNew] = known.try_emplace(std::minmax(from, to), edges.size());
        if (isNew) edges.push_back({from, to});
        ++edges[entry->second].triangles;
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        count(indices[i], indices[i + 1]);
        count(indices[i + 1], indices[i + 2]);
        count(indices[i + 2], indices[i]);
    }
    // In a square cut into 0,1,2 and 0,2,3 the diagonal 0-2 counts two and goes, leaving 0-1, 1-2,
    // 2-3 and 3-0.
    std::erase_if(edges, [](const Edge& edge) { return edge.triangles != 1; });
    return edges;
}

/// Uses up the edges that it walks, so it always ends.
Points WalkLoop(std::size_t start, const Points& points, Exits& exits) {
    Points loop;
    std::size_t here = start;
    while (!exits[here].empty()) {
        loop.push_back(points[here]);
        const std::size_t next = exits[here].front();
        exits[here].erase(exits[here].begin());
        here = next;
    }
    // A point is written as the walk leaves it, so a walk that stops away from its start still
    // owes its last one. A closed loop does not repeat its start.
    if (here != start) loop.push_back(points[here]);
    return loop;
}

std::vector<Points> TraceLoops(const Points& points, const std::vector<Edge>& border) {
    Exits exits(points.size());
    for (const Edge& edge : border) exits[edge.from].push_back(edge.to);

    std::vector<Points> loops;
    // Each border edge offers a start, but the first walk round a loop uses up its exits. For the
    // square, the first walk gives four points and the other three give empty paths, which
    // TraceOutline drops.
    for (const Edge& edge : border) {
        loops.push_back(SimplifyCollinear(WalkLoop(edge.from, points, exits), kStraightTolerance));
    }
    return loops;
}

/// One half of a hull, without its last point.
Points HullChain(const auto& sortedPoints) {
    Points chain;
    // Strictly left, so points along a straight side are popped too: after (0,0) and (1,0), the
    // point (2,0) gives a cross product of 0 and (1,0) goes.
    const auto turnsLeft = [&](Vec2 next) {
        const Vec2 origin = chain[chain.size() - 2];
        return Cross(chain.back() - origin, next - origin) > 0;
    };
    for (const Vec2& point : sortedPoints) {
        while (chain.size() >= 2 && !turnsLeft(point)) chain.pop_back();
        chain.push_back(point);
    }
    // The last point is the first one of the other half. The input must not be empty, which
    // ConvexHull sees to.
    chain.pop_back();
    return chain;
}

}  // namespace

void RecalculatePolygonCollider2D(PolygonCollider& collider, std::span<const Vec2> worldVertices,
                                  std::span<const int> indices) {
    // Paths are in the collider's own space, so the weld distance is measured there as well, not
    // in world units.
    const Affine toLocal = collider.Placement().Inverse();
    Points vertices;
    for (const Vec2& vertex : worldVertices) vertices.push_back(toLocal.Point(vertex));
    collider.SetPaths(TraceOutline(vertices, indices));
}

std::vector<Points> TraceOutline(std::span<const Vec2> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return {};
    const Welded mesh = Weld(vertices);
    const std::vector<Edge> border = BorderEdges(mesh, indices);

    auto paths = border.empty() ? std::vector<Points>{ConvexHull(mesh.points)} : TraceLoops(mesh.points, border);
    std::erase_if(paths, [](const Points& path) { return path.size() < kLeastCorners; });
    return paths;
}

Points SimplifyCollinear(const Points& points, float tolerance) {
    const std::size_t count = points.size();
    if (count <= kLeastCorners) return points;

    Points corners;
    for (std::size_t i = 0; i < count; ++i) {
        // Adding `count` before the subtraction keeps the unsigned index from wrapping below zero:
        // with four points, the one before 0 is 3.
        const Vec2 in = points[i] - points[(i + count - 1) % count];
        const Vec2 out = points[(i + 1) % count] - points[i];
        // The cross product over both lengths is the sine of the turn: (1,0) then (1,1) gives
        // about 0.71. The floor avoids a division by zero where neighbours coincide; such a point
        // gets 0 and is left out.
        const float turn = std::abs(Cross(in, out)) / std::max(Length(in) * Length(out), kLeastLengthProduct);
        if (turn > tolerance) corners.push_back(points[i]);
    }
    return corners;
}

Points ConvexHull(Points points) {
    if (points.size() < kLeastCorners) return points;
    // Ordered by x and then y, the points give the lower half when read forwards and the upper
    // half when read backwards.
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Points hull = HullChain(points);
    const Points upper = HullChain(points | std::views::reverse);
    hull.insert(hull.end(), upper.begin(), upper.end());
    return hull;
}

}  // namespace mimsy::ColliderUtils
