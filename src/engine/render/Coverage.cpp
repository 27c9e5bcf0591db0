/*
 * Marks on a coarse grid which cells of a picture hold pixels that are not fully clear. Strips of
 * the reduced picture come in through Add, which scales each run of such pixels to full size,
 * widens it and sets the cells it meets. Cells are only ever set, so strips may come in any order
 * or overlap. The edge methods turn cell numbers into texture coordinates.
 */
#include "engine/render/Coverage.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

int CellsAlong(int side) { return std::max(1, (side + Coverage::kCell - 1) / Coverage::kCell); }

}  // namespace

Coverage::Coverage(int width, int height)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _columns(CellsAlong(width)),
      _rows(CellsAlong(height)),
      _filled(static_cast<std::size_t>(_columns) * _rows) {}

void Coverage::Add(const Bitmap& strip, int top, float scale) {
    // A reduced pixel stands for 1 / scale of the full picture's, and filtering reaches up to two of them further,
    // whichever reduction draws the picture later.
    const float unit = 1 / scale;
    const float reach = 2 * unit + 1;
    const auto cell = [](float fullPixel, int cells) {
        return std::clamp(static_cast<int>(std::floor(fullPixel / kCell)), 0, cells - 1);
    };
    // Gathers one strip row's cells before they are merged into every grid row within reach. With
    // a scale of 0.5, unit is 2 and reach 5, so a run over x 10 and 11 widens from 20–24 to 15–29
    // and fills columns 0 and 1.
    std::vector<std::uint8_t> columns(static_cast<std::size_t>(_columns));
    for (int y = 0; y < strip.Height(); ++y) {
        std::ranges::fill(columns, 0);
        bool any = false;
        const Pixel* row = &strip.At(0, y);
        for (int x = 0; x < strip.Width();) {
            if (row[x].a == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < strip.Width() && row[x].a != 0) ++x;
            const int from = cell(static_cast<float>(start) * unit - reach, _columns);
            const int to = cell(static_cast<float>(x) * unit + reach, _columns);
            std::fill(columns.begin() + from, columns.begin() + to + 1, 1);
            any = true;
        }
        if (!any) continue;
        const float rowTop = static_cast<float>(top + y) * unit;
        const int from = cell(rowTop - reach, _rows), to = cell(rowTop + unit + reach, _rows);
        for (int r = from; r <= to; ++r) {
            std::uint8_t* filled = &_filled[static_cast<std::size_t>(r) * _columns];
            for (int c = 0; c < _columns; ++c) filled[c] |= columns[c];
        }
    }
}

// Cells hold only 0 or 1, so their sum is the number filled.
float Coverage::FilledShare() const {
    const auto filled = std::accumulate(_filled.begin(), _filled.end(), std::size_t{0});
    return static_cast<float>(filled) / static_cast<float>(_filled.size());
}

// The last cell may stick out past the picture: at width 40, edge 3 is 48 / 40, cut to 1.
float Coverage::ColumnEdge(int column) const { return std::min(1.0f, static_cast<float>(column * kCell) / _width); }

float Coverage::RowEdge(int row) const { return std::max(0.0f, 1 - static_cast<float>(row * kCell) / _height); }

}  // namespace engine
