#pragma once

#include <vector>

namespace bake {

/// As in SVG and in bitmaps, y points down.
struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

using Polygon = std::vector<Point>;

/// `x` and `y` are its top left corner.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Overlaps(const Box& o) const { return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom(); }
    Box Grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Box Scaled(double factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
};

}  // namespace bake
