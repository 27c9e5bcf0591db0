/*
 * Registers the view with the engine; its behaviour is all inherited.
 */
#include "minigames/draw_way/DrawWayView.h"

namespace mimsy {

ENGINE_REGISTER(DrawWayView);

}  // namespace mimsy
