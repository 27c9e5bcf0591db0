#include "app/save/InventoryData.h"

namespace mimsy {
namespace {

void Add(InventoryData::Entries& entries, const EntrySaveData& entry) {
    std::shared_ptr<EntrySaveData>& owned = entries[entry.id];
    if (!owned) owned = std::make_shared<EntrySaveData>(entry);
}

}  // namespace

InventoryData::InventoryData() {}

void InventoryData::OnLoaded() {
    for (Entries* entries : {&ownedItems, &ownedLayouts, &ownedSurfaces}) {
        for (auto& [id, entry] : *entries) {
            if (!entry) entry = std::make_shared<EntrySaveData>(id, false);
        }
    }
}

void InventoryData::AddItem(const EntrySaveData& entry) { Add(ownedItems, entry); }

void InventoryData::AddLayout(const EntrySaveData& entry) { Add(ownedLayouts, entry); }

void InventoryData::AddSurface(const EntrySaveData& entry) { Add(ownedSurfaces, entry); }

}  // namespace mimsy
