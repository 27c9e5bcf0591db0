// Wallpapers, floors and premade layouts. Each first loads all that it needs and then changes the room within one
// frame, so that no save in between can catch the room half done.

#include "app/catalogue/ItemsLayoutModelData.h"
#include "app/catalogue/RoomSurfaceModelData.h"
#include "app/save/UserInfo.h"
#include "engine/render/Material.h"
#include "houses/house/BuildingControl.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/rooms/RoomController.h"
#include "houses/surfaces/AssetLoadingUtils.h"
#include "houses/surfaces/PremadeItemLayout.h"
#include "houses/views/ItemView.h"

namespace mimsy {
namespace {

using AssetLoadingUtils::LoadAssetSafely;
using engine::Material;
using engine::Object;
using engine::Ref;
using engine::Routine;

/// The materials of a surface on their way in. Without a surface it is done at once, and applies nothing.
class SurfaceLoad {
public:
    // Loading begins in the constructor, so two of these made one after the other load side by
    // side.
    SurfaceLoad(const engine::Entity& owner, Ref<RoomSurfaceModelData> surface) : _surface(surface) {
        if (!surface) return;
        _main = LoadAssetSafely(owner, surface->MainMaterial());
        if (surface->SecondaryMaterial()) _secondary = LoadAssetSafely(owner, surface->SecondaryMaterial());
    }

    bool IsDone() const { return (!_main || _main->IsDone()) && (!_secondary || _secondary->IsDone()); }

    void Apply(BuildingControl& house, RoomController& room, bool save) const {
        // A main material that is missing or failed leaves both the room and its record as they
        // were, so the two keep agreeing.
        if (!_main || !_main->Succeeded()) return;
        const Ref<Material> secondary = _secondary ? _secondary->Result() : nullptr;
        room.ApplyRoomMaterials(_surface->Type(), _main->Result(), secondary, _surface->Tiling());
        house.Record().SaveSurfaceConfiguration(room.RoomID(), _surface->Type(), _surface->ID(), save);
    }

private:
    Ref<RoomSurfaceModelData> _surface;
    std::optional<engine::Loading<Ref<Material>>> _main;
    std::optional<engine::Loading<Ref<Material>>> _secondary;
};

Ref<RoomController> RoomInView(const BuildingControl& house) {
    return house.GetMostVisibleRoom({BuildingControl::kGardenRoom});
}

// The search starts at the parent, so that the item cannot find itself. The item must have a
// parent, as those under a room's container do.
bool LiesInAnItem(const ItemView& item) { return bool(item.GetObject().Parent()->GetComponentInAncestors<ItemView>()); }

void EmptyRoom(BuildingControl& house, RoomController& room) {
    house.Record().RemoveRoomData(room.RoomID());
    // Inactive items are included, or they would outlive their records. Items inside another are
    // skipped, since they go with the outermost one.
    for (const auto& item : room.ItemsContainer()->GetComponentsInDescendants<ItemView>(engine::Inactive::Include)) {
        if (LiesInAnItem(*item)) continue;
        // One that is just arriving is still filed under the room that it came from.
        RemoveWithContents(*item, false);
        item->GetObject().Destroy();
    }
}

void CopyItems(const Object& items, BuildingControl& house, RoomController& room) {
    for (const auto& original : items.GetComponentsInDescendants<ItemView>()) {
        if (LiesInAnItem(*original)) continue;
        const auto copy = engine::Instantiate(original, room.ItemsContainer());
        // A table with a lamp on it is instantiated once, and then both are initialized. Each gets
        // a new GUID, since the same layout can be applied to two rooms, and leaves the saving to
        // Refurnish.
        for (const auto& item : copy->GetComponentsInDescendants<ItemView>(engine::Inactive::Include)) {
            item->InitializeItem(room.RoomID(), &house, {.forceNewGUID = true, .autoSavePersistencyData = false});
        }
    }
}

// The parameters are held by value because the routine outlives the call that started it;
// references to the caller's could dangle.
Routine Dress(Ref<BuildingControl> house, Ref<RoomController> room, Ref<RoomSurfaceModelData> surface, bool save) {
    if (!room) co_return;
    const SurfaceLoad load(*house, surface);
    co_await load;
    load.Apply(*house, *room, save);
}

Routine Refurnish(Ref<BuildingControl> house, Ref<RoomController> room, Ref<ItemsLayoutModelData> data) {
    if (!room || !data) co_return;
    const auto prefab = LoadAssetSafely(*house, data->Prefab);
    co_await prefab;
    const auto layout = prefab.Succeeded() ? prefab.Result()->GetComponent<PremadeItemLayout>() : nullptr;
    // Up to here nothing has been changed, so a layout that fails to load leaves the room
    // furnished as it was.
    if (!layout) co_return;

    const SurfaceLoad wall(*house, layout->WallSurfaceModelData());
    const SurfaceLoad floor(*house, layout->FloorSurfaceModelData());
    co_await wall;
    co_await floor;

    // Emptying comes first, or the new items would be destroyed with the old. Put no co_await
    // between here and the save.
    EmptyRoom(*house, *room);
    wall.Apply(*house, *room, false);
    floor.Apply(*house, *room, false);
    if (layout->ItemsTransorm()) CopyItems(*layout->ItemsTransorm(), *house, *room);
    UserInfo::SaveUserData();
}

}  // namespace

engine::RoutineHandle BuildingControl::ApplyRoomMaterials(Ref<RoomSurfaceModelData> data, bool save) {
    // The room is chosen at the call, so scrolling away during the load does not redirect the
    // surface. With only the garden in view there is no room, and Dress ends at once.
    return StartRoutine(Dress(this, RoomInView(*this), data, save));
}

engine::RoutineHandle BuildingControl::ApplyRoomMaterials(int roomID, Ref<RoomSurfaceModelData> data, bool save) {
    // An index out of range throws from here to the caller, before a routine exists.
    return StartRoutine(Dress(this, GetRoomByIndex(roomID), data, save));
}

engine::RoutineHandle BuildingControl::ApplyPremadeLayout(Ref<ItemsLayoutModelData> data) {
    return StartRoutine(Refurnish(this, RoomInView(*this), data));
}

}  // namespace mimsy
