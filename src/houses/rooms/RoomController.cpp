/*
 * Starts a room in a fixed order: surfaces, items, one write of the save, and last a mark in the
 * preferences. That mark, or the presence of any record, decides whether the items are made anew
 * from the save or taken over from the scene; both ways end in InitializeItem on the views. The
 * routines run over several frames and share _buildingController, which Initialize sets before it
 * starts them.
 */
#include "houses/rooms/RoomController.h"

#include "app/catalogue/ItemManager.h"
#include "app/catalogue/RoomSurfaceModelData.h"
#include "app/save/RoomRestoreKey.h"
#include "app/save/UserInfo.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Preferences.h"
#include "houses/house/BuildingControl.h"
#include "houses/surfaces/DeformableTiledQuad2D.h"
#include "houses/views/ItemView.h"

namespace mimsy {
namespace {

using engine::Material;
using engine::Object;
using engine::Preferences;
using engine::Ref;

// StartRoom stores this under the room's key and compares with it at the next start. With another
// value, a marked room that has been emptied would be filled from the scene again.
constexpr int kSaved = 1;

Ref<RoomSurfaceModelData> FindSurface(const std::string& id) {
    const auto catalogue = ItemManager::Instance();
    return catalogue ? catalogue->GetSurfaceModelData(id) : nullptr;
}

Ref<ItemModelData> FindItem(const std::string& id) {
    const auto catalogue = ItemManager::Instance();
    return catalogue ? catalogue->GetItemModelData(id) : nullptr;
}

}  // namespace

ENGINE_REGISTER(RoomController);

void RoomController::Describe(engine::Schema<RoomController>& schema) {
    using Room = RoomController;
    schema.Required("_itemsContainer", &Room::_itemsContainer).Field("floorSurfaces", &Room::_floorSurfaces);
    schema.Field("mainWallSurfaces", &Room::_mainWallSurfaces);
    schema.Field("secondaryWallSurfaces", &Room::_secondaryWallSurfaces);
    schema.Field("defaultWallSurface", &Room::_defaultWallSurface);
    schema.Field("defaultFloorSurface", &Room::_defaultFloorSurface).Field("RoomID", &Room::_roomID);
}

void RoomController::OnValidate() {
    if (!GetComponent<engine::Collider>()) throw engine::ContentError("A room needs a BoxCollider for its bounds.");
}

void RoomController::OnCreate() { _bounds = GetComponent<engine::Collider>(); }

BuildingID RoomController::BuildingID() const {
    return _buildingController ? _buildingController->BuildingID() : BuildingID::NONE;
}

engine::Rect RoomController::Bounds() const { return _bounds->Bounds(); }

void RoomController::Initialize(Ref<BuildingControl> house, PlacedItems placedItems, PlacedSurfaces placedSurfaces,
                                std::function<void()> onComplete) {
    // Set before the routine starts: the key in StartRoom is built from the house's ID, and
    // DressSurfaces calls the house.
    _buildingController = house;
    StartRoutine(StartRoom(std::move(placedItems), std::move(placedSurfaces), std::move(onComplete)));
}

engine::Routine RoomController::StartRoom(PlacedItems placedItems, PlacedSurfaces placedSurfaces,
                                          std::function<void()> onComplete) {
    co_await DressSurfaces(placedSurfaces);

    // Records without the key mean that the first visit was cut short between its two writes.
    const std::string key = RoomRestoreKey(BuildingID(), _roomID);
    // No mark and no records is a first visit. A mark with no records is a room that was emptied,
    // which must stay bare. Three records without a mark are loaded as well, or the scene's items
    // would be filed beside them.
    if (engine::Use<Preferences>().GetInt(key) == kSaved || !placedItems.empty()) {
        co_await InitializeLoadedItems(std::move(placedItems));
    } else {
        InitializeExistingItemsAsNew();
    }
    // Set before the callback, so that onComplete finds the room ready, even if the save fails.
    _isReady = true;

    // The key comes second, and only after a save that reached the disk: on its own it would leave the room bare for
    // good.
    if (UserInfo::SaveUserData()) {
        engine::Use<Preferences>().SetInt(key, kSaved);
        engine::Use<Preferences>().Flush();
    }
    if (onComplete) onComplete();
}

engine::Routine RoomController::DressSurfaces(PlacedSurfaces placedSurfaces) {
    // Saved surfaces win over the defaults. Without them both defaults are needed: a room with
    // only a default floor is left as the scene made it.
    if (!placedSurfaces && !(_defaultFloorSurface && _defaultWallSurface)) co_return;
    const auto floor = placedSurfaces ? FindSurface(placedSurfaces->FloorMaterialID) : _defaultFloorSurface;
    const auto wall = placedSurfaces ? FindSurface(placedSurfaces->WallsMaterialID) : _defaultWallSurface;
    // Nothing is written here, since the room's start ends with a write.
    const auto layingFloor = _buildingController->ApplyRoomMaterials(_roomID, floor, false);
    co_await _buildingController->ApplyRoomMaterials(_roomID, wall, false);
    // StartRoom goes on to the items only when floor and wall are both done.
    co_await layingFloor;
}

engine::Routine RoomController::InitializeLoadedItems(PlacedItems placedItems) {
    // From the last to the first, so that a child that leaves the list does not shift those still
    // to come.
    for (int child = _itemsContainer->ChildCount() - 1; child >= 0; --child) _itemsContainer->Child(child)->Destroy();
    co_await engine::EndOfFrame();

    std::vector<engine::Loading<Ref<Object>>> loads;
    for (const auto& record : placedItems) {
        const auto model = FindItem(record->ItemID);
        if (!model) {
            // The record stays, so that a later game that knows the item can still place it.
            engine::Log::Warning("The item '{}' ({}) of room {} is not in the catalogue and cannot be placed.",
                                 record->ItemID, record->ItemGUID, _roomID);
            continue;
        }
        // Holds its own share in the record, since the loop has moved on by the time the item
        // comes.
        const auto restore = [this, record](Ref<Object> item) {
            const auto view = item ? item->GetComponent<ItemView>() : nullptr;
            if (view) view->InitializeItem(_roomID, _buildingController, {.placedItemData = record});
        };
        loads.push_back(engine::Assets::InstantiateLater(*this, model->Prefab, {.parent = _itemsContainer}, restore));
    }
    // All loads are asked for before the first wait, and the room counts as ready only after the
    // last.
    for (const auto& load : loads) co_await load;
}

void RoomController::InitializeExistingItemsAsNew() {
    // Inactive items are filed too, because a later visit destroys everything in the container and
    // knows only the records. Saving is left to StartRoom, which writes once for all of them.
    for (const auto& item : _itemsContainer->GetComponentsInDescendants<ItemView>(engine::Inactive::Include)) {
        item->InitializeItem(_roomID, _buildingController, {.forceNewGUID = true, .autoSavePersistencyData = false});
    }
}

std::vector<Ref<ItemView>> RoomController::GetItems() const {
    if (_itemsContainer) return _itemsContainer->GetComponentsInDescendants<ItemView>();
    engine::Log::Warning("❌ [GetItems] _itemsContainer es null en '{}'", GetObject().Name());
    return {};
}

void RoomController::ApplyRoomMaterials(ItemPlacementZoneType zone, Ref<Material> mainMaterial,
                                        Ref<Material> secondaryMaterial, engine::Vec2 baseTiling) {
    // A wall with one material missing matches neither branch and keeps its look. A floor takes
    // only the main material.
    if (zone == ItemPlacementZoneType::Wall && mainMaterial && secondaryMaterial) {
        for (const auto& wall : _mainWallSurfaces) wall->UpdateSurface(mainMaterial, baseTiling, false);
        for (const auto& wall : _secondaryWallSurfaces) wall->UpdateSurface(secondaryMaterial, baseTiling, true);
    } else if (zone == ItemPlacementZoneType::Floor) {
        for (const auto& floor : _floorSurfaces) floor->UpdateSurface(mainMaterial, baseTiling, false);
    }
}

}  // namespace mimsy
