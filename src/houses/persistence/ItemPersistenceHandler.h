#pragma once

#include <memory>
#include <string>

#include "app/save/BuildingID.h"
#include "app/save/PlacedItemData.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace mimsy {

class ItemModelData;
class ItemView;

/// Keeps one item's record in the save, and puts a restored item back as its record says. Each operation writes the
/// file at most once, when the records are whole again. For an item with contents, see ItemRecords.h.
class ItemPersistenceHandler {
public:
    /// The very record that the room's set holds. Null while the item is not filed.
    const std::shared_ptr<PlacedItemData>& ItemData() const { return _itemData; }
    int RoomID() const { return _roomID; }
    void SetRoomID(int roomID) { _roomID = roomID; }

    /// Replaces the item's record by a new one. The records of the items directly inside it go with the old one.
    void NewStateData(BuildingID buildingID, int roomID, engine::Object& item, const std::string& guid,
                      const engine::Ref<ItemModelData>& model, bool autoSave);
    /// Adopts a record that is already filed.
    void SetLoadedData(BuildingID buildingID, int roomID, std::shared_ptr<PlacedItemData> data, engine::Object& item);
    /// Brings the record up to date, and writes. Ignored while the record is being applied, when the item knows less
    /// than the record does.
    void SaveCurrentState();
    /// Takes the record out of the save, with those of the items directly inside it.
    void RemoveItem(bool save = true);

    void SerializePositionPersistency(const engine::Object& item);
    void SerializeExtraPersistency(const engine::Object& item);

    /// Parent, pose and extensions, in that order.
    void ApplyStateFromItemData(ItemView& view);
    /// Puts a prop back into its container, and says whether that was there. If not, it is put in when it comes.
    bool CheckAndApplyParentTransforms(ItemView& view);
    void ApplyTransforms(bool useLocalPosition) const;
    void ApplyExtensionsFromItemData(const engine::Object& item) const;

private:
    std::shared_ptr<PlacedItemData> _itemData;
    engine::Ref<engine::Object> _transform;
    int _roomID = 0;
    BuildingID _buildingID = BuildingID::NONE;
    bool _isRestoring = false;
};

}  // namespace mimsy
