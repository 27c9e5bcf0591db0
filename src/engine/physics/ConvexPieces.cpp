#include "engine/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

// The outline is cut into upright strips at every corner and crossing. Inside a strip no edges cross, so what is
// filled there is a stack of trapezoids; each joins its left neighbour while the two stay convex. Unlike clipping
// corners, this needs no promise that the outline is simple.

namespace engine::physics {
namespace {

constexpr float kSamePlace = 1e-4f;

/// A corner that sticks out less than this is no corner.
constexpr float kLeastBulge = 1e-3f;

struct Edge {
    Vec2 left;
    Vec2 right;
    int winding;

    Vec2 At(float x) const {
        return {x, std::lerp(left.y, right.y, std::clamp((x - left.x) / (right.x - left.x), 0.0f, 1.0f))};
    }
};

/// A convex area as its two rims, each from left to right.
struct Band {
    Points lower;
    Points upper;
};

std::vector<Edge> SlantedEdges(const Points& outline) {
    std::vector<Edge> edges;
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        if (from.x < to.x) edges.push_back({from, to, 1});
        if (from.x > to.x) edges.push_back({to, from, -1});
        from = to;
    }
    return edges;
}

std::optional<float> CrossingX(const Edge& a, const Edge& b) {
    const float left = std::max(a.left.x, b.left.x);
    const float right = std::min(a.right.x, b.right.x);
    if (left >= right) return std::nullopt;
    const float gapLeft = a.At(left).y - b.At(left).y;
    const float gapRight = a.At(right).y - b.At(right).y;
    if (gapLeft * gapRight >= 0.0f) return std::nullopt;
    return std::lerp(left, right, gapLeft / (gapLeft - gapRight));
}

std::vector<float> Cuts(const std::vector<Edge>& edges) {
    std::vector<float> cuts;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        cuts.insert(cuts.end(), {edges[i].left.x, edges[i].right.x});
        for (std::size_t j = 0; j < i; ++j) {
            if (const auto x = CrossingX(edges[i], edges[j])) cuts.push_back(*x);
        }
    }
    std::ranges::sort(cuts);
    cuts.erase(std::ranges::unique(cuts).begin(), cuts.end());
    return cuts;
}

std::vector<Band> Trapezoids(const std::vector<Edge>& edges, float left, float right) {
    std::vector<Edge> stack;
    std::ranges::copy_if(edges, std::back_inserter(stack),
                         [&](const Edge& edge) { return edge.left.x <= left && edge.right.x >= right; });
    std::ranges::stable_sort(stack, {}, [&](const Edge& edge) { return edge.At(left).y + edge.At(right).y; });

    std::vector<Band> trapezoids;
    const Edge* floor = nullptr;
    int winding = 0;
    for (const Edge& edge : stack) {
        if (winding == 0) floor = &edge;
        winding += edge.winding;
        if (winding == 0) trapezoids.push_back({{floor->At(left), floor->At(right)}, {edge.At(left), edge.At(right)}});
    }
    return trapezoids;
}

/// How far `corner` lies to the right of the way from `before` to `after`.
float Bulge(Vec2 before, Vec2 corner, Vec2 after) { return Cross(corner - before, Normalized(after - before)); }

/// `rim` carried on to `next`, or nothing if that would dent it. `outward` is 1 for a lower rim, -1 for an upper one.
std::optional<Points> Extended(Points rim, Vec2 next, float outward) {
    const float bulge = outward * Bulge(rim[rim.size() - 2], rim.back(), next);
    if (bulge < -kSamePlace) return std::nullopt;
    if (bulge < kSamePlace) rim.pop_back();
    rim.push_back(next);
    return rim;
}

std::optional<Band> Joined(const Band& band, const Band& next) {
    const auto meet = [](const Points& a, const Points& b) { return std::abs(a.back().y - b.front().y) <= kSamePlace; };
    if (!meet(band.lower, next.lower) || !meet(band.upper, next.upper)) return std::nullopt;

    auto lower = Extended(band.lower, next.lower.back(), 1.0f);
    auto upper = Extended(band.upper, next.upper.back(), -1.0f);
    if (!lower || !upper || lower->size() + upper->size() > kMaxPieceCorners) return std::nullopt;
    return Band{std::move(*lower), std::move(*upper)};
}

/// Takes out of `open` the band that `trapezoid` carries on, if there is one.
Band JoinLeftNeighbour(std::vector<Band>& open, const Band& trapezoid) {
    for (auto band = open.begin(); band != open.end(); ++band) {
        if (auto joined = Joined(*band, trapezoid)) {
            open.erase(band);
            return std::move(*joined);
        }
    }
    return trapezoid;
}

bool DropAWeakCorner(Points& piece) {
    const std::size_t count = piece.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = piece[(i + count - 1) % count];
        const Vec2 after = piece[(i + 1) % count];
        if (Distance(before, piece[i]) < kFinestDetail / 2.0f || Bulge(before, piece[i], after) < kLeastBulge) {
            piece.erase(piece.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

void KeepIfSolid(const Band& band, std::vector<Points>& pieces) {
    Points piece = band.lower;
    piece.insert(piece.end(), band.upper.rbegin(), band.upper.rend());
    while (piece.size() >= 3 && DropAWeakCorner(piece)) {
    }
    if (piece.size() >= 3) pieces.push_back(std::move(piece));
}

}  // namespace

Points WithoutRepeats(const Points& path) {
    Points kept;
    for (const Vec2& point : path) {
        if (kept.empty() || Distance(kept.back(), point) >= kFinestDetail) kept.push_back(point);
    }
    return kept;
}

std::vector<Points> ConvexPieces(const Points& outline) {
    const Points corners = WithoutRepeats(outline);
    if (corners.size() < 3) return {};

    const std::vector<Edge> edges = SlantedEdges(corners);
    const std::vector<float> cuts = Cuts(edges);
    std::vector<Points> pieces;
    std::vector<Band> open;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        std::vector<Band> carriedOn;
        for (const Band& trapezoid : Trapezoids(edges, cuts[i - 1], cuts[i])) {
            carriedOn.push_back(JoinLeftNeighbour(open, trapezoid));
        }
        for (const Band& ended : open) KeepIfSolid(ended, pieces);
        open = std::move(carriedOn);
    }
    for (const Band& ended : open) KeepIfSolid(ended, pieces);
    return pieces;
}

}  // namespace engine::physics
