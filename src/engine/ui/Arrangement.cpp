/*
 * Computes sizes and cells for lines and grids from plain values, without keeping any state. Each
 * arranging function calls its measuring counterpart to learn how much room is left over, then
 * places the cells by the alignment. Both grid functions take their columns and rows from
 * `ShapeOf`, so they agree if given the same width. The y axis points up, so whatever runs
 * downwards is counted from the top edge.
 */
#include "engine/ui/Arrangement.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Keeps a cell that fits exactly from being lost to a rounding error.
constexpr float kSlack = 0.01f;

struct GridShape {
    int columns = 0;
    int rows = 0;
};

// 7 items in threes give (7 + 2) / 3 = 3. The divisor must be at least 1.
int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

GridShape ShapeOf(int count, const GridRule& rule, float width) {
    if (rule.rows > 0) {
        return {DivideRoundingUp(count, rule.rows), std::min(count, rule.rows)};
    }
    const float pitch = std::max(rule.cellSize.x + rule.spacing.x, 1.0f);
    // The last cell needs no spacing after it, hence the extra one: with cells of 100, spacing 10
    // and width 320, 330 / 110 gives 3 columns.
    const int fitting = static_cast<int>(std::floor((width + rule.spacing.x + kSlack) / pitch));
    const int columns = rule.columns > 0 ? rule.columns : std::max(fitting, 1);
    return {std::min(count, columns), DivideRoundingUp(count, columns)};
}

}  // namespace

Vec2 MeasureLine(std::span<const LineItem> items, const LineRule& rule) {
    const int along = IndexOf(rule.axis);
    const int across = 1 - along;
    Vec2 size{};
    for (const LineItem& item : items) {
        // Growing items count as 0 because they live off the spare room, but their spacing still
        // counts. The first item has none before it.
        size[along] += (item.grow > 0.0f ? 0.0f : item.size[along]) + (&item == items.data() ? 0.0f : rule.spacing);
        size[across] = std::max(size[across], item.size[across]);
    }
    return size;
}

std::vector<Rect> ArrangeLine(std::span<const LineItem> items, const LineRule& rule, const Rect& area) {
    const int along = IndexOf(rule.axis);
    const int across = 1 - along;
    const bool downwards = rule.axis == Axis::Vertical;

    float totalGrow = 0.0f;
    for (const LineItem& item : items) {
        totalGrow += item.grow;
    }
    const float spare = area.Size()[along] - MeasureLine(items, rule)[along];
    // Negative spare room is never shared out. It stays in `offset` instead, so a centred line
    // that is 40 too long starts at -20 and sticks out equally at both ends.
    const float shared = totalGrow > 0.0f || rule.spread ? std::max(spare, 0.0f) : 0.0f;
    // Three items of 50 spread over 300 leave 150, so the gap is 50 and the items start at 25, 125
    // and 225.
    const float gap = totalGrow > 0.0f || items.empty() ? 0.0f : shared / static_cast<float>(items.size());
    float offset = (spare - shared) * (downwards ? 1.0f - rule.alignment.y : rule.alignment.x) + gap / 2.0f;

    std::vector<Rect> cells;
    for (const LineItem& item : items) {
        Vec2 size{};
        size[along] = item.grow > 0.0f ? shared * item.grow / totalGrow : item.size[along];
        size[across] = rule.stretch ? area.Size()[across] : item.size[across];
        Vec2 corner = area.min + (area.Size() - size) * rule.alignment;
        // Replaces the aligned coordinate along the line; the one across it stays. A corner is the
        // bottom left, so a downward line subtracts the item's height too.
        corner[along] = downwards ? area.max.y - offset - size.y : area.min.x + offset;
        cells.push_back({corner, corner + size});
        offset += size[along] + rule.spacing + gap;
    }
    return cells;
}

Vec2 MeasureGrid(int count, const GridRule& rule, float width) {
    // Without this, an empty grid would measure minus one spacing.
    if (count == 0) {
        return {};
    }
    const GridShape shape = ShapeOf(count, rule, width);
    return Vec2(shape.columns, shape.rows) * (rule.cellSize + rule.spacing) - rule.spacing;
}

std::vector<Rect> ArrangeGrid(int count, const GridRule& rule, const Rect& area) {
    const GridShape shape = ShapeOf(count, rule, area.Width());
    const Vec2 size = MeasureGrid(count, rule, area.Width());
    const Vec2 bottomLeft = area.min + (area.Size() - size) * rule.alignment;

    std::vector<Rect> cells;
    for (int i = 0; i < count; ++i) {
        // Item 5 lands in column 1, row 2 with three fixed rows, but in column 2, row 1 with three
        // columns.
        const int column = rule.rows > 0 ? i / shape.rows : i % shape.columns;
        const int row = rule.rows > 0 ? i % shape.rows : i / shape.columns;
        const Vec2 corner = bottomLeft + Vec2(column, shape.rows - 1 - row) * (rule.cellSize + rule.spacing);
        cells.push_back({corner, corner + rule.cellSize});
    }
    return cells;
}

}  // namespace engine
