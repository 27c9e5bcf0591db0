/*
 * Registers the round maze's view, whose schema is just that of GameView.
 */
#include "minigames/circular_maze/CircularMazeView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CircularMazeView);

void CircularMazeView::Describe(Schema<CircularMazeView>& schema) { schema.Extends<GameView>(); }

}  // namespace mimsy
