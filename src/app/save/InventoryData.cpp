/*
 * Gives a new player the default inventory and keeps one entry for each id in each of three maps.
 * A loaded record skips the defaults, and OnLoaded repairs its nulls instead.
 */
#include "app/save/InventoryData.h"

#include "app/catalogue/DefaultInventorySO.h"
#include "app/catalogue/ItemModelData.h"
#include "app/catalogue/ItemsLayoutModelData.h"
#include "app/catalogue/RoomSurfaceModelData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace mimsy {
namespace {

void Add(InventoryData::Entries& entries, const EntrySaveData& entry) {
    // A reference to the map's own slot, so filling it stores the entry. A filled slot is left
    // alone: an id already marked as used does not turn new when it is added again.
    std::shared_ptr<EntrySaveData>& owned = entries[entry.id];
    if (!owned) owned = std::make_shared<EntrySaveData>(entry);
}

}  // namespace

InventoryData::InventoryData() {
    const auto defaults = engine::Assets::Find<DefaultInventorySO>(DefaultInventorySO::kResource);
    if (!defaults) {
        engine::Log::Warning("DefaultInventorySO not found in Resources.");
        // The three maps stay empty but usable.
        return;
    }
    // The false keeps starting possessions from being shown as new.
    for (const auto& item : defaults->items) AddItem(EntrySaveData(item->ID, false));
    for (const auto& layout : defaults->layouts) AddLayout(EntrySaveData(layout->ID, false));
    for (const auto& surface : defaults->surfaces) AddSurface(EntrySaveData(surface->ID(), false));
}

void InventoryData::OnLoaded() {
    for (Entries* entries : {&ownedItems, &ownedLayouts, &ownedSurfaces}) {
        for (auto& [id, entry] : *entries) {
            // The key is the id, so the player keeps what was owned, as not new.
            if (!entry) entry = std::make_shared<EntrySaveData>(id, false);
        }
    }
}

void InventoryData::AddItem(const EntrySaveData& entry) { Add(ownedItems, entry); }

void InventoryData::AddLayout(const EntrySaveData& entry) { Add(ownedLayouts, entry); }

void InventoryData::AddSurface(const EntrySaveData& entry) { Add(ownedSurfaces, entry); }

}  // namespace mimsy
