#include "minigames/draw_way/OutOfLevel.h"

#include "minigames/draw_way/DrawWayControl.h"
#include "minigames/draw_way/IsPlayer.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(OutOfLevel);

void OutOfLevel::OnTriggerBegin(Collider& other) {
    if (!IsPlayer(other)) return;
    // The level's game, which need not be handed to each of the edges.
    if (const Ref<DrawWayControl> control = GetObject().GetComponentInAncestors<DrawWayControl>())
        control->RestartDrawingPhase(/*wrongSound=*/true);
}

}  // namespace mimsy
