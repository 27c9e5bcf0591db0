/*
 * Declares the stored keys of a layout asset, of which only ID is required.
 */
#include "app/catalogue/ItemsLayoutModelData.h"

#include "engine/render/Sprite.h"

namespace mimsy {

ENGINE_REGISTER(ItemsLayoutModelData);

void ItemsLayoutModelData::Describe(engine::Schema<ItemsLayoutModelData>& schema) {
    using Layout = ItemsLayoutModelData;
    // Name here binds the layout's own string, not the asset's name.
    schema.Required("ID", &Layout::ID).Field("Name", &Layout::Name).Field("Icon", &Layout::Icon);
    schema.Field("Prefab", &Layout::Prefab).Field("IsStarterLayout", &Layout::IsStarterLayout);
    schema.Field("preferedAssetPack", &Layout::preferedAssetPack);
}

}  // namespace mimsy
