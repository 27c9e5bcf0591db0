/*
 * Keeps an item's saved record in step with its object, in both directions. NewStateData files a
 * fresh record, SetLoadedData adopts an existing one, and SaveCurrentState writes the object's
 * present state into it. ApplyStateFromItemData goes the other way, restoring first the parent and
 * place and then the extensions. The house's index finds containers by GUID, and an item whose
 * container has not arrived waits for it in a routine.
 */
#include "houses/persistence/ItemPersistenceHandler.h"

#include <algorithm>

#include "app/save/IPersistencyExtension.h"
#include "app/save/UserInfo.h"
#include "engine/core/Log.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/dropping/PropDropStrategy.h"
#include "houses/house/BuildingControl.h"
#include "houses/house/IHouseCharacter.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {
namespace {

using engine::Log;
using engine::Object;
using engine::Ref;
using engine::Vec3;

HousePersistencyData& RecordOf(BuildingID building) {
    return UserInfo::Instance().BuildingPersistency().TryGetHouseData(building);
}

// Null while the item has no view or its view has no house; the callers then leave the index
// alone.
ItemIndex* IndexOf(const Ref<Object>& item) {
    const auto view = item ? item->GetComponent<ItemView>() : nullptr;
    return view && view->GetBuildingController() ? &view->GetBuildingController()->Index() : nullptr;
}

/// A container that is not saved itself is not named, since it will not be there at the next visit.
std::string ParentGuidOf(const Object& item) {
    const auto parent = item.Parent() ? item.Parent()->GetComponent<ItemView>() : nullptr;
    return parent && !parent->PersistencyDisabled() ? parent->GetSceneGUID() : "";
}

/// In a finger's or a character's hand, where the next visit could not put it.
bool IsCarried(const Object& item) {
    const auto input = item.GetComponent<ViewInputHandler>();
    return (input && input->IsDragging()) || item.GetComponentInAncestors<IHouseCharacter>();
}

/// A container counts even while it is hidden in another.
Ref<ItemView> FindParent(const ItemView& view, const PlacedItemData& record) {
    // An empty ParentGUID finds nothing, since the index refuses to store empty GUIDs. A container
    // that has moved to another room no longer counts as the parent.
    const auto parent = view.GetBuildingController()->Index().Find(record.ParentGUID);
    return parent && parent->CurrentRoom() == view.CurrentRoom() ? parent : nullptr;
}

void LeaveStorage(ItemView& view) {
    const Ref<Object> parent = view.GetObject().Parent();
    if (const auto storage = parent ? parent->GetComponent<ItemStorageHandler>() : nullptr) {
        storage->RemoveFromStorage(&view, false);
        view.GetItemDropHandler()->SetCurrentStorageHandler(nullptr);
    }
}

// The order matters: the saved local position only means something once the parent is set, and the
// item must be in place before the strategy adds it to the storage.
void PutInto(ItemView& parent, ItemView& view, const ItemPersistenceHandler& handler) {
    view.GetObject().SetParent(&parent.GetObject());
    handler.ApplyTransforms(true);
    const auto dropHandler = view.GetItemDropHandler();
    dropHandler->SetCurrentStorageHandler(parent.GetComponent<ItemStorageHandler>());
    if (PropDropStrategy* strategy = dropHandler->GetPropDropStrategy()) strategy->AddToStorage(true);
}

/// Gives up when the item has been put somewhere else in the meantime.
engine::Routine PutIntoParentWhenItComes(Ref<ItemView> view, std::shared_ptr<PlacedItemData> record) {
    // Looks once a frame. NewStateData makes a new record each time and RemoveItem drops the old
    // one, so a different pointer means that the item was filed again or removed. Holding the
    // shared pointer keeps the old address from being reused.
    while (view && view->PersistenceHandler()->ItemData() == record) {
        if (const auto parent = FindParent(*view, *record)) {
            PutInto(*parent, *view, *view->PersistenceHandler());
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// An exception from one extension is logged and turned into false, so that the remaining entries
// are still loaded.
bool TryLoad(IPersistencyExtension& extension, const ExtensionEntry& entry) {
    try {
        extension.LoadExtension(entry.Json);
        return true;
    } catch (const std::exception& error) {
        Log::Error("ApplyExtensions: error LoadExtension '{}': {}", entry.Key, error.what());
        return false;
    }
}

}  // namespace

void ItemPersistenceHandler::NewStateData(BuildingID buildingID, int roomID, Object& item, const std::string& guid,
                                          const Ref<ItemModelData>& model, bool autoSave) {
    auto record = std::make_shared<PlacedItemData>();
    record->ItemID = model->ID;
    record->ItemGUID = guid;
    record->ParentGUID = ParentGuidOf(item);

    // Must come before SetLoadedData, which overwrites the building and room under which the old
    // record is filed.
    RemoveItem(false);
    SetLoadedData(buildingID, roomID, record, item);
    // Both serializers write into `_itemData`, so they need the new record in place, and they run
    // before SavePlacedItem so that an automatic save finds it complete.
    SerializePositionPersistency(item);
    SerializeExtraPersistency(item);
    RecordOf(buildingID).SavePlacedItem(roomID, record, autoSave);
}

void ItemPersistenceHandler::SetLoadedData(BuildingID buildingID, int roomID, std::shared_ptr<PlacedItemData> data,
                                           Object& item) {
    _buildingID = buildingID;
    _roomID = roomID;
    _itemData = std::move(data);
    _transform = &item;
    // An item that has no house yet is not indexed here, and so cannot be found as a container
    // through this call.
    if (ItemIndex* index = IndexOf(_transform)) index->Add(_itemData->ItemGUID, item.GetComponent<ItemView>());
}

void ItemPersistenceHandler::SaveCurrentState() {
    // An extension or a storage may ask for a save while the record is still being applied; that
    // would overwrite the parts not yet restored.
    if (_isRestoring) return;
    if (_transform) {
        // A carried item keeps the last place where it rested, while its extensions are still
        // brought up to date.
        if (!IsCarried(*_transform)) SerializePositionPersistency(*_transform);
        SerializeExtraPersistency(*_transform);
    }
    UserInfo::SaveUserData();
}

void ItemPersistenceHandler::RemoveItem(bool save) {
    // Emptying the member first makes a second call harmless: it finds no record and at most
    // saves.
    if (const auto record = std::exchange(_itemData, nullptr)) {
        if (ItemIndex* index = IndexOf(_transform)) index->Remove(record->ItemGUID);
        RecordOf(_buildingID).RemoveItem(_roomID, record, false);
    }
    if (save) UserInfo::SaveUserData();
}

// Stores the position both ways: the local one serves an item inside a container, the world one an
// item that lies loose.
void ItemPersistenceHandler::SerializePositionPersistency(const Object& item) {
    if (!_itemData) return;
    _itemData->LocalPosition = item.LocalPosition();
    _itemData->worldPosition = item.Position();
    _itemData->LocalRotation = item.LocalRotation();
    // An item that is saved just as it pops in or out must not come back invisible.
    _itemData->LocalScale = engine::Approximately(item.LocalScale(), Vec3(0)) ? Vec3(1) : item.LocalScale();
}

void ItemPersistenceHandler::SerializeExtraPersistency(const Object& item) {
    if (!_itemData) return;
    // Cleared first, so an extension that now has nothing to save leaves no old entry behind.
    _itemData->ClearExtensions();
    for (const auto& extension : item.GetComponents<IPersistencyExtension>()) {
        try {
            std::string json = extension->SaveExtension();
            if (!json.empty()) _itemData->AddExtension({extension->Key(), std::move(json)});
        } catch (const std::exception& error) {
            Log::Error("NewStateData: error serializando extension '{}': {}", extension->Key(), error.what());
        }
    }
}

void ItemPersistenceHandler::ApplyStateFromItemData(ItemView& view) {
    _isRestoring = true;
    engine::Guard(&view, [&] {
        // The place comes before the extensions, so that these load with the item already in its
        // container or at its spot. False here means that the world position is still to be
        // applied.
        if (!CheckAndApplyParentTransforms(view)) ApplyTransforms(false);
        ApplyExtensionsFromItemData(view.GetObject());
    });
    _isRestoring = false;
}

bool ItemPersistenceHandler::CheckAndApplyParentTransforms(ItemView& view) {
    if (!_itemData || !view.IsProp()) return false;
    // Done even when the record names no parent, because a loose item may be sitting in a storage
    // at this moment.
    LeaveStorage(view);
    if (_itemData->ParentGUID.empty()) return false;

    if (const auto parent = FindParent(view, *_itemData)) {
        PutInto(*parent, view, *this);
        return true;
    }
    Log::Info("Item[{}]: Parent item not found. Creating a wait coroutine until the parent its instantiated.",
              _itemData->ItemID);
    // The routine runs on the house and can outlast the item, which is why it checks the view on
    // each round. Returning false lets the item stand at its world position until the container
    // comes.
    view.GetBuildingController()->StartRoutine(PutIntoParentWhenItComes(&view, _itemData));
    return false;
}

// Rotation and scale are local in both cases. For an unturned, unscaled container at x = 5, an
// item at local x = 1 was saved with world x = 6; if the container now stands at 8, the local
// position puts it at 9.
void ItemPersistenceHandler::ApplyTransforms(bool useLocalPosition) const {
    if (!_itemData) return;
    if (useLocalPosition) {
        _transform->SetLocalPosition(_itemData->LocalPosition.ToVector3());
    } else {
        _transform->SetPosition(_itemData->worldPosition.ToVector3());
    }
    _transform->SetLocalRotation(_itemData->LocalRotation.ToQuaternion());
    _transform->SetLocalScale(_itemData->LocalScale.ToVector3());
}

void ItemPersistenceHandler::ApplyExtensionsFromItemData(const Object& item) const {
    // A copy, since an extension may answer by changing the record.
    const std::vector<ExtensionEntry> entries =
        _itemData ? _itemData->ExtensionEntries() : std::vector<ExtensionEntry>();
    if (entries.empty()) return;
    const auto extensions = item.GetComponents<IPersistencyExtension>();
    for (const ExtensionEntry& entry : entries) {
        // If two components share a key, the first one receives the entry.
        const auto owner = std::ranges::find_if(extensions, [&](const auto& each) { return each->Key() == entry.Key; });
        // The missing owner is tested first, so the end is never dereferenced. A failed load also
        // ends up here, after TryLoad has logged its error.
        if (owner == extensions.end() || !TryLoad(**owner, entry)) {
            Log::Warning("ApplyExtensions: no existe componente para extension '{}' en '{}'.", entry.Key, item.Name());
        }
    }
}

}  // namespace mimsy
