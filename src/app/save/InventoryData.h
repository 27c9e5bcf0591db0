#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/storage/PlainRecord.h"

namespace mimsy {

/// One entry of the drawer that the player was given.
struct EntrySaveData {
    static constexpr std::string_view kSavedName = "EntrySaveData";
    static void ListMembers(auto& member) {
        member("id", &EntrySaveData::id);
        member("isNewItem", &EntrySaveData::isNewItem);
    }

    EntrySaveData() = default;
    explicit EntrySaveData(std::string id, bool isNewItem = true) : id(std::move(id)), isNewItem(isNewItem) {}

    const std::string& ID() const { return id; }
    /// Shown as new until the player uses it.
    bool IsNewItem() const { return isNewItem; }
    void MarkAsUsed() { isNewItem = false; }

    std::string id = "default_ID";
    bool isNewItem = false;
};

/// The items, layouts and surfaces that the player owns, by catalogue id. Nothing here writes the save.
class InventoryData {
public:
    /// Holds no null.
    using Entries = engine::OrderedMap<std::string, std::shared_ptr<EntrySaveData>>;

    static constexpr std::string_view kSavedName = "InventoryData";
    static void ListMembers(auto& member) {
        member("ownedItems", &InventoryData::ownedItems);
        member("ownedLayouts", &InventoryData::ownedLayouts);
        member("ownedSurfaces", &InventoryData::ownedSurfaces);
    }

    /// Starts with what the `DefaultInventorySO` gives every new player.
    InventoryData();
    explicit InventoryData(engine::ForLoading) {}
    void OnLoaded();

    const Entries& OwnedItems() const { return ownedItems; }
    const Entries& OwnedLayouts() const { return ownedLayouts; }
    const Entries& OwnedSurfaces() const { return ownedSurfaces; }

    /// The first entry for an id stays.
    void AddItem(const EntrySaveData& entry);
    void AddLayout(const EntrySaveData& entry);
    void AddSurface(const EntrySaveData& entry);

private:
    Entries ownedItems;
    Entries ownedLayouts;
    Entries ownedSurfaces;
};

}  // namespace mimsy
