#include "houses/persistence/ItemRecords.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/save/HousePersistencyData.h"
#include "app/save/UserInfo.h"
#include "houses/house/BuildingControl.h"
#include "houses/house/IHouseCharacter.h"
#include "houses/persistence/ItemPersistenceHandler.h"
#include "houses/views/ItemView.h"

namespace mimsy {
namespace {

using engine::Object;
using engine::Ref;

/// All that moves with an item.
struct Load {
    /// A container comes before its contents.
    std::vector<Ref<ItemView>> items;
    /// What they hold is not among the items: it keeps the record of where it last lay.
    std::vector<Ref<IHouseCharacter>> riders;
};

bool IsFiled(const ItemView& item) { return item.PersistenceHandler() && item.PersistenceHandler()->ItemData(); }

void CollectBelow(const Object& parent, Load& load) {
    for (const auto& child : parent.ChildSpan()) {
        if (const auto rider = child->GetComponent<IHouseCharacter>()) {
            load.riders.push_back(rider);
            continue;
        }
        if (const auto item = child->GetComponent<ItemView>(); item && IsFiled(*item)) load.items.push_back(item);
        CollectBelow(*child, load);
    }
}

Load LoadOf(ItemView& item) {
    Load load;
    if (item.PersistenceHandler()) load.items.push_back(&item);
    CollectBelow(item.GetObject(), load);
    return load;
}

/// Those whose record still says that they lie in the container, though a finger or a character has taken them.
std::vector<Ref<ItemView>> BorrowedFrom(const ItemView& container) {
    std::vector<Ref<ItemView>> borrowed;
    if (!IsFiled(container)) return borrowed;
    BuildingControl& house = *container.GetBuildingController();
    for (const auto& record : house.Record().GetItemsByRoom(container.PersistenceHandler()->RoomID())) {
        if (record->ParentGUID != container.UniqueSceneGUID()) continue;
        const auto item = house.Index().Find(record->ItemGUID);
        if (item && IsFiled(*item) && !item->GetObject().IsWithin(container.GetObject())) borrowed.push_back(item);
    }
    return borrowed;
}

/// A container's old record takes those of its borrowed items with it, and they would be gone at the next visit.
void KeepRecord(ItemView& item, int roomID, const std::string& parentGuid) {
    const auto record = item.PersistenceHandler()->ItemData();
    record->ParentGUID = parentGuid;
    item.PersistenceHandler()->SetRoomID(roomID);
    item.SetCurrentRoom(roomID);
    item.GetBuildingController()->Record().SavePlacedItem(roomID, record, false);
}

/// For a borrowed item whose container is gone: the next visit finds it where that stood.
void InheritPlace(ItemView& item, int roomID, const PlacedItemData& vacated) {
    PlacedItemData& record = *item.PersistenceHandler()->ItemData();
    record.LocalPosition = vacated.LocalPosition;
    record.worldPosition = vacated.worldPosition;
    KeepRecord(item, roomID, vacated.ParentGUID);
}

void File(ItemView& item, int roomID) {
    const auto borrowed = BorrowedFrom(item);
    item.SetCurrentRoom(roomID);
    item.SetPersistencyDisabled(false);
    item.PersistenceHandler()->NewStateData(item.GetBuildingController()->BuildingID(), roomID, item.GetObject(),
                                            item.NewSceneGUID(), item.ItemModelData(), false);
    for (const auto& each : borrowed) KeepRecord(*each, roomID, item.UniqueSceneGUID());
}

}  // namespace

void FileWithContents(ItemView& item, int roomID, bool save) {
    const Load load = LoadOf(item);
    for (const auto& each : load.items) {
        if (!each->IsBeingDestroyed()) File(*each, roomID);
    }
    if (!save) return;
    // Their records name the seat by its GUID, which has just changed.
    for (const auto& rider : load.riders) rider->SaveRecord();
    // A placement ends a drag, in the middle of play: the frame must not wait for the disk.
    if (load.riders.empty()) UserInfo::SaveSoon();
}

void RemoveWithContents(ItemView& item, bool save) {
    Load load = LoadOf(item);
    for (const auto& rider : std::exchange(load.riders, {})) {
        item.GetBuildingController()->Record().RemoveCharacter(rider->CharacterType());
        CollectBelow(rider.As<engine::Component>()->GetObject(), load);
    }
    const auto vacated = IsFiled(item) ? item.PersistenceHandler()->ItemData() : nullptr;
    std::vector<Ref<ItemView>> borrowed;
    for (const auto& each : load.items) {
        std::ranges::copy(BorrowedFrom(*each), std::back_inserter(borrowed));
        each->PersistenceHandler()->RemoveItem(false);
    }
    for (const auto& each : borrowed) {
        if (vacated && IsFiled(*each)) InheritPlace(*each, item.PersistenceHandler()->RoomID(), *vacated);
    }
    if (save) UserInfo::SaveUserData();
}

}  // namespace mimsy
