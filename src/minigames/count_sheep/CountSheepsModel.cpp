/*
 * Describes the model's schema, adding the lost flag to what GameModel describes.
 */
#include "minigames/count_sheep/CountSheepsModel.h"

namespace mimsy {

using namespace engine;

void CountSheepsModel::Describe(Schema<CountSheepsModel>& schema) {
    schema.Extends<GameModel>().Shown("_gamelost", &CountSheepsModel::_gamelost);
}

}  // namespace mimsy
