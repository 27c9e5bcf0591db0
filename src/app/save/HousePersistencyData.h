#pragma once

#include <memory>
#include <string>

#include "app/cast/Characters.h"
#include "app/catalogue/ItemPlacementZoneType.h"
#include "app/save/BuildingID.h"
#include "app/save/PlacedItemData.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"

namespace mimsy {

/// Everything that is saved of one house: its items and surfaces by room, and its characters. An operation with a
/// `save` flag writes the whole user record when it is set; the others never write.
class HousePersistencyData {
public:
    /// The catalogue ids of a room's wall and floor; empty while none was chosen.
    struct PlacedSurfaceData {
        static constexpr std::string_view kSavedName = "HousePersistencyData+PlacedSurfaceData";
        static void ListMembers(auto& member) {
            member("WallsMaterialID", &PlacedSurfaceData::WallsMaterialID);
            member("FloorMaterialID", &PlacedSurfaceData::FloorMaterialID);
        }

        std::string WallsMaterialID;
        std::string FloorMaterialID;
    };

    using PlacedItems = engine::OrderedSet<std::shared_ptr<PlacedItemData>>;
    /// From an extension's key to its JSON.
    using CharacterData = engine::OrderedMap<std::string, std::string>;

    static constexpr std::string_view kSavedName = "HousePersistencyData";
    static void ListMembers(auto& member) {
        member("_itemList", &HousePersistencyData::_itemList);
        member("_surfaceConfigurations", &HousePersistencyData::_surfaceConfigurations);
        member("_characterExtensionDatas", &HousePersistencyData::_characterExtensionDatas);
    }

    explicit HousePersistencyData(int roomCount = kRoomsPerHouse);
    void OnLoaded();

    void SavePlacedItem(int room, std::shared_ptr<PlacedItemData> data, bool save);
    /// Removes that very record, and those of the items directly inside it. It writes even when nothing was found.
    void RemoveItem(int room, std::shared_ptr<PlacedItemData> data, bool save);
    /// The live set, which holds no null. Walk a copy if the walk may place or remove an item.
    const PlacedItems& GetItemsByRoom(int room) { return _itemList[room]; }

    void SaveSurfaceConfiguration(int room, std::shared_ptr<PlacedSurfaceData> data, bool save);
    /// For a type that is neither wall nor floor, it gives the room an entry, but changes no id and does not write.
    void SaveSurfaceConfiguration(int room, ItemPlacementZoneType type, const std::string& materialID, bool save);
    /// Null until a surface was saved.
    std::shared_ptr<PlacedSurfaceData> GetSurfaceDataByRoom(int room) const;

    /// Forgets the room's items and surfaces.
    void RemoveRoomData(int room);

    /// Stores the map itself, not a copy.
    void SaveCharacterData(Characters character, std::shared_ptr<CharacterData> data, bool save);
    bool CharacterExists(Characters character) const;
    /// The stored map, or a new empty one that is not stored.
    std::shared_ptr<CharacterData> GetCharacterData(Characters character) const;
    void RemoveCharacter(Characters character);

private:
    engine::OrderedMap<int, PlacedItems> _itemList;
    engine::OrderedMap<int, std::shared_ptr<PlacedSurfaceData>> _surfaceConfigurations;
    engine::OrderedMap<int, std::shared_ptr<CharacterData>> _characterExtensionDatas;
};

}  // namespace mimsy
