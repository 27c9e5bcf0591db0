/*
 * Lets content fill the sticker list, whose positions serve as sticker ids.
 */
#include "minigames/poster_maker/PosterMakerPoster.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PosterMakerPoster);

void PosterMakerPoster::Describe(Schema<PosterMakerPoster>& schema) {
    schema.Field("_stickers", &PosterMakerPoster::_stickers);
}

}  // namespace mimsy
