#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Layout.h"

namespace engine {

/// The room that the layout group or the graphic on an element asks for; with neither, its size.
Vec2 NeededSize(const Element& element);

/// Places the active children that have an element.
class LayoutGroup : public Layout {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    /// The size that would just hold the children and the padding.
    Vec2 PreferredSize() const;
    /// Where the children gather, in fractions from the bottom left.
    void SetAlignment(Vec2 point) {
        _align.point = point;
        Invalidate(GetObject());
    }

protected:
    virtual Vec2 Measure(std::span<Element* const> members) const = 0;
    virtual std::vector<Rect> Arrange(std::span<Element* const> members) const = 0;

    void Apply() override;
    /// Its box without the padding.
    Rect Area() const;
    Vec2 AlignmentPoint() const { return _align.point; }

private:
    std::vector<Element*> Members() const;

    /// Left, bottom, right, top.
    Vec4 _padding{0, 0, 0, 0};
    Alignment _align;
};

/// Children keep their own size, unless `stretch` or a LayoutItem says otherwise.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Schema<LineLayout>& schema);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

protected:
    explicit LineLayout(Axis axis) : _axis(axis) {}

    Vec2 Measure(std::span<Element* const> members) const override;
    std::vector<Rect> Arrange(std::span<Element* const> members) const override;

private:
    LineRule Rule() const { return {_axis, _spacing, AlignmentPoint(), _stretch, _spread}; }

    Axis _axis;
    float _spacing = 0;
    bool _stretch = false;
    bool _spread = false;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(Axis::Horizontal) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(Axis::Vertical) {}
};

/// Gives every child the size of a cell.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

    Vec2 CellSize() const { return _cell; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return _spacing; }
    /// 0 for as many as fit.
    void SetColumns(int columns);

protected:
    Vec2 Measure(std::span<Element* const> members) const override;
    std::vector<Rect> Arrange(std::span<Element* const> members) const override;

private:
    GridRule Rule() const { return {_cell, _spacing, AlignmentPoint(), _columns, _rows}; }

    Vec2 _cell{140, 140};
    Vec2 _spacing{0, 0};
    int _columns = 0;
    int _rows = 0;
};

}  // namespace engine
