#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <span>
#include <vector>

// The arithmetic of the layout components. Lines run left to right or top to bottom, and an alignment of (0, 0) is
// bottom left, (1, 1) top right.

namespace engine {

enum class Axis { Horizontal, Vertical };
ENGINE_ENUM(Axis, Horizontal, Vertical);

/// The index of an axis in a vector.
constexpr int IndexOf(Axis axis) { return static_cast<int>(axis); }

struct LineItem {
    Vec2 size{};
    /// Its share of the spare room along the line.
    float grow = 0.0f;
};

struct LineRule {
    Axis axis = Axis::Horizontal;
    float spacing = 0.0f;
    Vec2 alignment{0.5f, 0.5f};
    /// Items take the whole breadth of the area.
    bool stretch = false;
    /// Spare room that no item takes is shared out around the items.
    bool spread = false;
};

Vec2 MeasureLine(std::span<const LineItem> items, const LineRule& rule);
std::vector<Rect> ArrangeLine(std::span<const LineItem> items, const LineRule& rule, const Rect& area);

struct GridRule {
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    Vec2 alignment{0.5f, 0.5f};
    /// With neither count above 0, a row holds as many cells as fit.
    int columns = 0;
    /// A fixed number of rows is filled column by column, so that the grid grows sideways.
    int rows = 0;
};

Vec2 MeasureGrid(int count, const GridRule& rule, float width);
std::vector<Rect> ArrangeGrid(int count, const GridRule& rule, const Rect& area);

}  // namespace engine
