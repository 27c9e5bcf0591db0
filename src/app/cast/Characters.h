#pragma once

#include "engine/core/Enum.h"

namespace mimsy {

/// Names one of the cast, everywhere in the game. Saved houses hold these numbers, so they never change.
enum class Characters {
    CUSTARDO = 0,
    MIMSY = 1,
    VEXIE = 2,
    HOPSY = 3,
    GRUMPEN = 4,
    ROSELLA = 5,
    WADDLER = 6,
    PUPCAKE = 7,
    FLUFFIN = 8,
    NONE = 9,  ///< Nobody in particular, as for the neutral loading screen.
};
ENGINE_ENUM(Characters, CUSTARDO, MIMSY, VEXIE, HOPSY, GRUMPEN, ROSELLA, WADDLER, PUPCAKE, FLUFFIN, NONE);

}  // namespace mimsy
