/*
 * Describes the model to the engine, adding nothing to its GameModel base.
 */
#include "minigames/puzzle_rotation/PuzzleRotationModel.h"

namespace mimsy {

void PuzzleRotationModel::Describe(engine::Schema<PuzzleRotationModel>& schema) { schema.Extends<GameModel>(); }

}  // namespace mimsy
