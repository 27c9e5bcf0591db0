/*
 * Adds three sprites to the content fields that an item's model data already has, with no
 * behaviour of its own.
 */
#include "items/boxes/KeepsySO.h"

#include "engine/render/Sprite.h"

namespace mimsy {

ENGINE_REGISTER(KeepsySO);

void KeepsySO::Describe(engine::Schema<KeepsySO>& schema) {
    schema.Extends<ItemModelData>()
        .Field("frontBoxSprite", &KeepsySO::frontBoxSprite)
        .Field("backBoxSprite", &KeepsySO::backBoxSprite)
        .Field("keepsySprite", &KeepsySO::keepsySprite);
}

}  // namespace mimsy
