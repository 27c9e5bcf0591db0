#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/save/SerializableQuaternion.h"
#include "app/save/SerializableVector3.h"

namespace mimsy {

/// What one `IPersistencyExtension` component stored.
struct ExtensionEntry {
    static constexpr std::string_view kSavedName = "ExtensionEntry";
    static void ListMembers(auto& member) {
        member("Key", &ExtensionEntry::Key);
        member("Json", &ExtensionEntry::Json);
    }

    std::string Key;
    std::string Json;
};

/// One item that stands in a room. The item and the room's set share the record, and the set knows it by identity, so
/// a change to it is in the next save.
struct PlacedItemData {
    static constexpr std::string_view kSavedName = "PlacedItemData";
    static void ListMembers(auto& member) {
        member("ItemID", &PlacedItemData::ItemID);
        member("ItemGUID", &PlacedItemData::ItemGUID);
        member("ParentGUID", &PlacedItemData::ParentGUID);
        member("LocalPosition", &PlacedItemData::LocalPosition);
        member("worldPosition", &PlacedItemData::worldPosition);
        member("LocalScale", &PlacedItemData::LocalScale);
        member("LocalRotation", &PlacedItemData::LocalRotation);
        member("Extensions", &PlacedItemData::Extensions);
    }

    /// An entry with the same key is replaced where it stands.
    void AddExtension(ExtensionEntry extension);
    void ClearExtensions() { Extensions.emplace(); }
    /// The entries in order, without the nulls that another writer may have left.
    std::vector<ExtensionEntry> ExtensionEntries() const;

    /// The item's kind in the catalogue.
    std::string ItemID;
    /// From `engine::NewGuid`.
    std::string ItemGUID;
    /// The item that this one lies in, or empty.
    std::string ParentGUID;
    SerializableVector3 LocalPosition;
    SerializableVector3 worldPosition;
    SerializableVector3 LocalScale{1, 1, 1};
    SerializableQuaternion LocalRotation;
    /// Null, and null entries, come only from another writer's file; they are kept so that it is written back as it
    /// was.
    std::optional<std::vector<std::shared_ptr<ExtensionEntry>>> Extensions =
        std::vector<std::shared_ptr<ExtensionEntry>>();
};

}  // namespace mimsy
