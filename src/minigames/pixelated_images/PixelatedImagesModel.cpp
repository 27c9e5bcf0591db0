/*
 * Adds no fields to GameModel's schema, since the model has none.
 */
#include "minigames/pixelated_images/PixelatedImagesModel.h"

namespace mimsy {

using namespace engine;

void PixelatedImagesModel::Describe(Schema<PixelatedImagesModel>& schema) { schema.Extends<GameModel>(); }

}  // namespace mimsy
