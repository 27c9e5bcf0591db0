/*
 * Declares the stored keys of an item asset: ID is required, while prefab, icon and pack are plain
 * fields.
 */
#include "app/catalogue/ItemModelData.h"

#include "engine/render/Sprite.h"

namespace mimsy {

ENGINE_REGISTER(ItemModelData);

void ItemModelData::Describe(engine::Schema<ItemModelData>& schema) {
    schema.Required("ID", &ItemModelData::ID).Field("Prefab", &ItemModelData::Prefab);
    schema.Field("Icon", &ItemModelData::Icon).Field("preferedAssetPack", &ItemModelData::preferedAssetPack);
}

}  // namespace mimsy
