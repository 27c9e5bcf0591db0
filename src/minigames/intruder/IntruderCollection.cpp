/*
 * Ties the picture list to the schema; IntruderModel refuses a collection whose list is empty.
 */
#include "minigames/intruder/IntruderCollection.h"

#include "engine/render/Sprite.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(IntruderCollection);

void IntruderCollection::Describe(Schema<IntruderCollection>& schema) {
    schema.Field("_sprites", &IntruderCollection::_sprites);
}

}  // namespace mimsy
