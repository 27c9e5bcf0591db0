/*
 * Binds a shape's size and cells to their stored names, and tells whether a given cell is filled.
 */
#include "minigames/block_puzzle/BlockPuzzleShape.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BlockPuzzleShape);

void BlockPuzzleShape::Describe(Schema<BlockPuzzleShape>& schema) {
    schema.Field("rows", &BlockPuzzleShape::_rows)
        .Field("cols", &BlockPuzzleShape::_cols)
        .Field("matrix", &BlockPuzzleShape::_matrix);
}

bool BlockPuzzleShape::GetValue(int row, int column) const {
    // Column needs its own check: row 0, column 4 would otherwise read index 4, which is row 1,
    // column 0.
    if (row < 0 || column < 0 || row >= kSide || column >= kSide) return false;
    return _matrix[IndexOf(row, column)];
}

}  // namespace mimsy
