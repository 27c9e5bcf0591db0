/*
 * Registers the view and describes it, adding nothing to its GameView base.
 */
#include "minigames/puzzle_rotation/PuzzleRotationView.h"

namespace mimsy {

ENGINE_REGISTER(PuzzleRotationView);

void PuzzleRotationView::Describe(engine::Schema<PuzzleRotationView>& schema) { schema.Extends<GameView>(); }

}  // namespace mimsy
