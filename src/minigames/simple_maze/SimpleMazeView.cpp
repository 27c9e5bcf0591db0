/*
 * Registers the maze's view, which describes nothing beyond its GameView base.
 */
#include "minigames/simple_maze/SimpleMazeView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SimpleMazeView);

void SimpleMazeView::Describe(Schema<SimpleMazeView>& schema) { schema.Extends<GameView>(); }

}  // namespace mimsy
