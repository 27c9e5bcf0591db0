/*
 * Turns catalogue definitions into drawer tiles and finds the player's record behind a tile or a
 * layout. The definition's class fixes the tile's kind, and that kind later picks which collection
 * of the save is searched by ID.
 */
#include "houses/drawer/InventoryEntryData.h"

#include "app/catalogue/ItemModelData.h"
#include "app/catalogue/RoomSurfaceModelData.h"
#include "app/save/UserInfo.h"

namespace mimsy {

namespace {

// The pointer is borrowed from the collection's own handle, and is null when the ID has no entry.
EntrySaveData* Find(const InventoryData::Entries& entries, const std::string& id) {
    const auto* found = entries.Find(id);
    return found ? found->get() : nullptr;
}

}  // namespace

InventoryEntryData::ModelType InventoryEntryData::ConvertType(const engine::Entity* definition) {
    if (dynamic_cast<const ItemModelData*>(definition)) return ModelType::ITEM;
    if (dynamic_cast<const RoomSurfaceModelData*>(definition)) return ModelType::SURFACE;
    return ModelType::NONE;
}

std::vector<InventoryEntryData> InventoryEntryData::ToEntryDataList(
    const std::vector<engine::Ref<ItemModelData>>& items) {
    std::vector<InventoryEntryData> entries;
    for (const auto& item : items) entries.push_back({item->ID, ConvertType(item.Get()), item->Icon});
    return entries;
}

EntrySaveData* InventoryEntryData::Owned() const {
    // Without this check NONE would take the surfaces branch below and could match a surface with
    // the same ID.
    if (ItemType == ModelType::NONE) return nullptr;
    const InventoryData& inventory = UserInfo::Instance().Inventory();
    return Find(ItemType == ModelType::ITEM ? inventory.OwnedItems() : inventory.OwnedSurfaces(), ID);
}

EntrySaveData* OwnedLayout(const std::string& id) { return Find(UserInfo::Instance().Inventory().OwnedLayouts(), id); }

}  // namespace mimsy
