#include "bake/pictures/Silhouette.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace bake {
namespace {

constexpr int kSolidAlpha = 128;
/// Outlines are traced on a grid this fine along the picture's longer side.
constexpr int kGridCells = 64;
/// In cells. Just under one, so that staircases go and a line one cell wide stays.
constexpr double kTolerance = 0.95;
constexpr size_t kMostPolygons = 8;
/// How much of a picture's height counts as its base.
constexpr double kBaseShare = 0.2;

int SolidAlphaOf(const engine::Bitmap& picture) {
    int most = 1;
    for (const engine::Pixel& pixel :
         std::span(picture.Data(), static_cast<size_t>(picture.Width()) * picture.Height())) {
        if (pixel.a >= kSolidAlpha) return kSolidAlpha;
        most = std::max<int>(most, pixel.a);
    }
    return (most + 1) / 2;
}

Box BoundsBelow(const engine::Bitmap& picture, int leastAlpha, int firstRow) {
    int left = picture.Width(), right = 0, top = picture.Height(), bottom = 0;
    for (int y = firstRow; y < picture.Height(); ++y) {
        const engine::Pixel* row = &picture.At(0, y);
        int first = 0, end = picture.Width();
        while (first < end && row[first].a < leastAlpha) ++first;
        while (first < end && row[end - 1].a < leastAlpha) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return right == 0 ? Box{} : Box{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

/// A coarse map of a picture, in which a cell is solid if any of its pixels is.
class Grid {
public:
    Grid(const engine::Bitmap& picture, int cellSize)
        : _columns((picture.Width() + cellSize - 1) / cellSize),
          _rows((picture.Height() + cellSize - 1) / cellSize),
          _solid(static_cast<size_t>(_columns) * _rows) {
        const int solidAlpha = SolidAlphaOf(picture);
        for (int y = 0; y < picture.Height(); ++y) {
            const engine::Pixel* row = &picture.At(0, y);
            char* cells = &_solid[Index(0, y / cellSize)];
            for (int x = 0; x < picture.Width(); ++x) {
                if (row[x].a >= solidAlpha) cells[x / cellSize] = 1;
            }
        }
    }

    /// The rim of each island of solid cells. Leaves the grid empty.
    std::vector<Polygon> TakeIslands() {
        std::vector<Polygon> rims;
        for (int y = 0; y < _rows; ++y) {
            for (int x = 0; x < _columns; ++x) {
                if (!IsSolid(x, y)) continue;
                rims.push_back(TraceRim(x, y));
                EraseInside(rims.back());
            }
        }
        return rims;
    }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * _columns + x; }
    bool IsSolid(int x, int y) const { return x >= 0 && y >= 0 && x < _columns && y < _rows && _solid[Index(x, y)]; }

    /// Walks clockwise along cell edges from an island's first corner, keeping the solid on the right hand.
    Polygon TraceRim(int startX, int startY) const {
        Polygon rim;
        int x = startX, y = startY, dx = 1, dy = 0;
        do {
            rim.push_back({1.0 * x, 1.0 * y});
            x += dx;
            y += dy;
            const auto isSolidAhead = [&](int side) {
                return IsSolid(x + (dx - side * dy - 1) / 2, y + (dy + side * dx - 1) / 2);
            };
            const int turn = !isSolidAhead(1) ? 1 : isSolidAhead(-1) ? -1 : 0;
            if (turn != 0) dx = std::exchange(dy, turn * dx) * -turn;
        } while (x != startX || y != startY);
        return rim;
    }

    /// Each row of the island starts at an edge that the rim climbs and ends at one that it descends.
    void EraseInside(const Polygon& rim) {
        std::vector<int> crossings(_solid.size());
        for (size_t i = 0; i < rim.size(); ++i) {
            const Point from = rim[i], to = rim[(i + 1) % rim.size()];
            if (from.x == _columns || from.y == to.y) continue;
            crossings[Index(static_cast<int>(from.x), static_cast<int>(std::min(from.y, to.y)))] +=
                to.y < from.y ? 1 : -1;
        }
        for (int y = 0; y < _rows; ++y) {
            for (int x = 0, depth = 0; x < _columns; ++x) {
                depth += crossings[Index(x, y)];
                if (depth != 0) _solid[Index(x, y)] = 0;
            }
        }
    }

    int _columns, _rows;
    std::vector<char> _solid;
};

double DistanceToLine(Point point, Point from, Point to) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length == 0) return std::hypot(point.x - from.x, point.y - from.y);
    return std::abs((to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x)) / length;
}

/// Appends the points of `path` that its shape needs, except the last.
void Simplify(std::span<const Point> path, Polygon& kept) {
    const auto deviation = [&](Point point) { return DistanceToLine(point, path.front(), path.back()); };
    const auto farthest = std::ranges::max_element(path, {}, deviation);
    if (deviation(*farthest) <= kTolerance) return kept.push_back(path.front());
    Simplify({path.begin(), farthest + 1}, kept);
    Simplify({farthest, path.end()}, kept);
}

double AreaOf(const Polygon& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return twice / 2;
}

}  // namespace

Box BoundsOf(const engine::Bitmap& picture, int leastAlpha) { return BoundsBelow(picture, leastAlpha, 0); }

Box SolidBoundsOf(const engine::Bitmap& picture) { return BoundsOf(picture, SolidAlphaOf(picture)); }

std::vector<Polygon> OutlineOf(const engine::Bitmap& picture) {
    const int cellSize = (std::max(picture.Width(), picture.Height()) + kGridCells - 1) / kGridCells;
    const Box solid = SolidBoundsOf(picture);
    std::vector<Polygon> outline;
    for (Polygon& rim : Grid(picture, cellSize).TakeIslands()) {
        rim.push_back(rim.front());
        Polygon simple;
        Simplify(rim, simple);
        for (Point& point : simple) {
            point = {std::clamp(point.x * cellSize, solid.x, solid.Right()),
                     std::clamp(point.y * cellSize, solid.y, solid.Bottom())};
        }
        if (AreaOf(simple) > 0) outline.push_back(std::move(simple));
    }
    std::ranges::stable_sort(outline, std::greater{}, AreaOf);
    outline.resize(std::min(outline.size(), kMostPolygons));
    return outline;
}

Box BaseOf(const engine::Bitmap& picture) {
    const Box solid = SolidBoundsOf(picture);
    return BoundsBelow(picture, SolidAlphaOf(picture), static_cast<int>(solid.Bottom() - solid.height * kBaseShare));
}

}  // namespace bake
