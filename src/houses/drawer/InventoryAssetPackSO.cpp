/*
 * Registers the pack asset and ties its data names to its members, so that a pack's texts and
 * colours come from data; the emblem is the one entry that must be there.
 */
#include "houses/drawer/InventoryAssetPackSO.h"

#include "engine/render/Sprite.h"

namespace mimsy {

ENGINE_REGISTER(InventoryAssetPackSO);

void InventoryAssetPackSO::Describe(engine::Schema<InventoryAssetPackSO>& schema) {
    using Pack = InventoryAssetPackSO;
    schema.Field("ID", &Pack::ID)
        .Field("Name", &Pack::Name)
        .Field("Description", &Pack::Description)
        .Required("Emblem", &Pack::Emblem)
        .Field("MainColor", &Pack::MainColor)
        .Field("SecondaryColor", &Pack::SecondaryColor)
        .Field("ItemOutlineColor", &Pack::ItemOutlineColor)
        .Field("ItemBgColor", &Pack::ItemBgColor);
}

}  // namespace mimsy
