/*
 * Fits a grid's cells to the width of its container and, if asked, the container to the number of
 * children. UpdateSize does all of it and runs only when called, while OnCreate just logs the
 * starting values. OnValidate keeps the counts and the cell shape above zero, since they serve as
 * divisors.
 */
#include "app/promotion/GridLayoutResize.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutGroups.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GridLayoutResize);

void GridLayoutResize::Describe(Schema<GridLayoutResize>& schema) {
    schema.Extends<Component>()
        .Field("rows", &GridLayoutResize::_rows)
        .Field("cols", &GridLayoutResize::_cols)
        .Field("resizeWidthChildren", &GridLayoutResize::_resizeWidthChildren)
        .Field("vertical", &GridLayoutResize::_vertical)
        .Field("horizontal", &GridLayoutResize::_horizontal)
        .Required("rectTransform", &GridLayoutResize::_rectTransform)
        .Required("layout", &GridLayoutResize::_layout)
        .Required("cellSize", &GridLayoutResize::_cellSize)
        .Operation("UpdateSize", &GridLayoutResize::UpdateSize);
}

void GridLayoutResize::OnValidate() {
    if (_rows < 1 || _cols < 1 || _cellSize.x <= 0 || _cellSize.y <= 0) {
        throw ContentError("rows, cols and cellSize must be above 0");
    }
}

void GridLayoutResize::OnCreate() {
    Log::Warning("GridLayoutResize");
    for (const float value : {_layout->CellSize().x, _layout->CellSize().y, AspectRatio()}) Log::Info("{}", value);
}

void GridLayoutResize::UpdateSize() {
    const auto cols = static_cast<float>(_cols);
    const Vec2 spacing = _layout->Spacing();
    Vec2 size{_rectTransform->Width(), _rectTransform->Height()};
    // Every column gives up one spacing, the last one included. A width of 330 with 3 columns and
    // a spacing of 10 gives 100, and a 2:1 shape then makes the cell 100 by 50.
    const float cellWidth = size.x / cols - spacing.x;
    const Vec2 cell{cellWidth, cellWidth / AspectRatio()};
    _layout->SetCellSize(cell);
    if (!_resizeWidthChildren) return;

    const auto children = static_cast<float>(GetObject().ChildCount());
    // Six of those cells in 3 columns take (10 + 50) * 6 / 3 = 120 in height.
    if (_vertical) size.y = (spacing.y + cell.y) * children / cols;
    if (_horizontal) size.x = (spacing.x + cell.x) * children / static_cast<float>(_rows);
    _rectTransform->SetBoxSize(size);
}

}  // namespace mimsy
