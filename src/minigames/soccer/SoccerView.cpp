/*
 * Registers the pitch's view, whose schema only extends GameView's.
 */
#include "minigames/soccer/SoccerView.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SoccerView);

void SoccerView::Describe(Schema<SoccerView>& schema) { schema.Extends<GameView>(); }

}  // namespace mimsy
