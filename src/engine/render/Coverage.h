#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

/// Which parts of a picture hold anything that shows, on a coarse grid. Drawing only those parts spares the pixels of
/// wide, mostly clear pictures (a rainbow's arc, a row of hills), which a software renderer would otherwise blend one
/// by one, in every layer, wherever the screen changes.
class Coverage {
public:
    /// The side of a cell, in pixels of the picture at its full size.
    static constexpr int kCell = 16;

    /// For a picture of that full size, with nothing in it yet.
    Coverage(int width, int height);

    /// Takes some rows of the picture, reduced by `scale`, from its row `top` down. A cell counts when anything shows
    /// within reach of the filtering that draws it.
    void Add(const Bitmap& strip, int top, float scale);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    /// Row 0 is the top one.
    bool IsFilled(int column, int row) const { return _filled[static_cast<std::size_t>(row) * _columns + column] != 0; }
    /// The share of the cells that count.
    float FilledShare() const;

    /// The edges of the cells in texture coordinates, from 0 to 1: of columns left to right and of rows bottom up from
    /// the top row's top edge, so that `RowEdge(0)` is 1.
    float ColumnEdge(int column) const;
    float RowEdge(int row) const;

private:
    int _width, _height, _columns, _rows;
    std::vector<std::uint8_t> _filled;
};

}  // namespace engine
