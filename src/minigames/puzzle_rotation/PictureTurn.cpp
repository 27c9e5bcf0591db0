/*
 * Plays the stored picture or the first: of 3, stored 3 gives 0.
 */
#include "minigames/puzzle_rotation/PictureTurn.h"

namespace mimsy {

PictureTurn PictureTurn::From(int stored, int pictureCount) {
    const int used = stored >= 0 && stored < pictureCount ? stored : 0;
    return {.used = used, .next = used + 1};
}

}  // namespace mimsy
