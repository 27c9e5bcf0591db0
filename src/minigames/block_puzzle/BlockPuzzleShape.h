#pragma once

#include <array>

#include "engine/assets/Asset.h"

namespace mimsy {

/// The cells of one piece, in a four by four grid pushed to its top left. A piece is never turned, so each way up of a
/// piece is a shape of its own.
class BlockPuzzleShape : public engine::Asset {
public:
    static constexpr int kSide = 4;

    static void Describe(engine::Schema<BlockPuzzleShape>& schema);

    /// False outside the grid.
    bool GetValue(int row, int column) const;
    void SetValue(int row, int column, bool value) { _matrix.at(IndexOf(row, column)) = value; }
    int Rows() const { return _rows; }
    int Cols() const { return _cols; }

private:
    static std::size_t IndexOf(int row, int column) { return static_cast<std::size_t>(column + row * kSide); }

    int _rows = kSide;
    int _cols = kSide;
    std::array<bool, kSide * kSide> _matrix{};
};

}  // namespace mimsy
