/*
 * Registers the game's view, whose behaviour comes entirely from `GameView`.
 */
#include "minigames/draw_path/DrawPathView.h"

namespace mimsy {

ENGINE_REGISTER(DrawPathView);

}  // namespace mimsy
