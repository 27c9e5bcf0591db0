/*
 * Keeps one house's record in maps keyed by room or character number, and writes the user record
 * after a change when the caller asks. For a run of changes, pass `save` as false until the last
 * one. Items are removed by the identity of their shared record, but tied to their container by
 * GUID.
 */
#include "app/save/HousePersistencyData.h"

#include "app/save/UserInfo.h"

namespace mimsy {
namespace {

void SaveIf(bool save) {
    if (save) UserInfo::SaveUserData();
}

}  // namespace

HousePersistencyData::HousePersistencyData(int roomCount) {
    // On a new record this creates the entries: with 5 rooms, 0 to 4 each get an empty set and a
    // null surface.
    for (int room = 0; room < roomCount; ++room) RemoveRoomData(room);
}

void HousePersistencyData::OnLoaded() {
    // A loaded set may hold null, and RemoveItem reads each item's ParentGUID without a check.
    for (auto& [room, items] : _itemList) items.Remove(nullptr);
}

void HousePersistencyData::SavePlacedItem(int room, std::shared_ptr<PlacedItemData> data, bool save) {
    // Dropping null here keeps the set free of it; the save below still happens.
    if (data) _itemList[room].Add(std::move(data));
    SaveIf(save);
}

void HousePersistencyData::RemoveItem(int room, std::shared_ptr<PlacedItemData> data, bool save) {
    // The set never holds null, so for a null `data` the Remove below fails and `data->ItemGUID`
    // is not reached.
    PlacedItems& items = _itemList[room];
    // An empty GUID would match the empty parent of every loose item in the room.
    if (items.Remove(data) && !data->ItemGUID.empty()) {
        // One level only: for a coin in a bag in a box, removing the box takes the bag's record
        // too and keeps the coin's.
        items.RemoveIf([&](const auto& item) { return item->ParentGUID == data->ItemGUID; });
    }
    SaveIf(save);
}

void HousePersistencyData::SaveSurfaceConfiguration(int room, std::shared_ptr<PlacedSurfaceData> data, bool save) {
    _surfaceConfigurations[room] = std::move(data);
    SaveIf(save);
}

void HousePersistencyData::SaveSurfaceConfiguration(int room, ItemPlacementZoneType type, const std::string& materialID,
                                                    bool save) {
    std::shared_ptr<PlacedSurfaceData>& surfaces = _surfaceConfigurations[room];
    // A cleared room holds null here. An existing record is reused, so choosing a floor keeps the
    // wall.
    if (!surfaces) surfaces = std::make_shared<PlacedSurfaceData>();
    switch (type) {
        case ItemPlacementZoneType::Wall: surfaces->WallsMaterialID = materialID; break;
        case ItemPlacementZoneType::Floor: surfaces->FloorMaterialID = materialID; break;
        default: return;
    }
    SaveIf(save);
}

std::shared_ptr<HousePersistencyData::PlacedSurfaceData> HousePersistencyData::GetSurfaceDataByRoom(int room) const {
    const auto* surfaces = _surfaceConfigurations.Find(room);
    return surfaces ? *surfaces : nullptr;
}

void HousePersistencyData::RemoveRoomData(int room) {
    _itemList[room].clear();
    _surfaceConfigurations[room] = nullptr;
}

void HousePersistencyData::SaveCharacterData(Characters character, std::shared_ptr<CharacterData> data, bool save) {
    _characterExtensionDatas[static_cast<int>(character)] = std::move(data);
    SaveIf(save);
}

bool HousePersistencyData::CharacterExists(Characters character) const {
    // Also true for a stored null, where GetCharacterData gives a new map.
    return _characterExtensionDatas.Contains(static_cast<int>(character));
}

std::shared_ptr<HousePersistencyData::CharacterData> HousePersistencyData::GetCharacterData(
    Characters character) const {
    const auto* stored = _characterExtensionDatas.Find(static_cast<int>(character));
    // What is put into the new map is lost unless it is handed to SaveCharacterData.
    return stored && *stored ? *stored : std::make_shared<CharacterData>();
}

void HousePersistencyData::RemoveCharacter(Characters character) {
    _characterExtensionDatas.Remove(static_cast<int>(character));
}

}  // namespace mimsy
