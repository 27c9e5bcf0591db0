// The half of ItemStorageHandler that opens and closes groups, and remembers which are open.

#include "houses/dropping/ItemDropHandler.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

void ItemStorageHandler::OnStoragePress() {
    if (_ignorePressStorage || !IsEnabled()) return;
    const Vec2 finger = GetComponent<ViewInputHandler>()->PointerWorldPosition();
    const auto hit = std::ranges::find_if(_surfaceGroups, [&](const SurfaceGroup& group) {
        // Open surfaces have no door to press, and a group without bounds cannot be hit. Where
        // groups overlap, the first in the list wins.
        return !group.IsOpenSurface && group.boundsMode != SurfaceBoundsMode::NONE &&
               group.GetCurrentBounds(GetObject()).Contains(finger);
    });
    if (hit == _surfaceGroups.end()) return;

    OnStoragePress(static_cast<int>(hit - _surfaceGroups.begin()));
    // A press of the finger asks for a save. Restore uses the overload with the index, so that
    // replaying a record does not.
    if (const auto view = GetComponent<ItemView>()) view->SaveCurrentState();
}

void ItemStorageHandler::OnStoragePress(int surfaceGroupIndex) {
    const SurfaceGroup* group = GroupAt(surfaceGroupIndex);
    if (!group) return;
    InteractSurfaceGroupByIndex(surfaceGroupIndex);
    // Raised after the toggle, so that listeners find the group's new state.
    OnPressStorage.Raise(group->SurfaceName);
    ScaleChilds(*group);
}

void ItemStorageHandler::InteractSurfaceGroupByIndex(int index) {
    SurfaceGroup* group = GroupAt(index);
    if (!group) return;
    group->IsOpen = !group->IsOpen;
    RefreshGroupVisibility();
}

// Sets a state instead of flipping it, so a repeated call leaves the group as it is, and raises no
// OnPressStorage.
void ItemStorageHandler::SetGroupOpen(int index, bool open) {
    SurfaceGroup* group = GroupAt(index);
    if (!group || group->IsOpenSurface) return;
    group->IsOpen = open;
    ScaleChilds(*group);
}

void ItemStorageHandler::ScaleChilds(int surfaceGroupIndex, bool scale) {
    if (const SurfaceGroup* group = GroupAt(surfaceGroupIndex)) ShowContents(*group, scale);
}

void ItemStorageHandler::ShowContents(const SurfaceGroup& group, bool show) {
    if (group.IsOpenSurface) return;
    for (const auto& item : _storedItems) {
        if (item && group.Holds(item->GetItemDropHandler()->CurrentSurface())) Show(*item, show);
    }
}

// Scale zero hides an item while its object stays active, so RoomController::GetItems can still
// list it. Without a rendering handler the full size is taken as 1.
void ItemStorageHandler::Show(ItemView& item, bool show) {
    const Vec3 fullSize = item.RenderingHandler() ? item.RenderingHandler()->OriginalScale() : Vec3(1);
    item.GetObject().SetLocalScale(show ? fullSize : Vec3(0));
}

bool ItemStorageHandler::IsHidden(const ItemView& item) const {
    // An item for whose surface no group is found counts as visible.
    const SurfaceGroup* group = GroupOf(item.GetItemDropHandler()->CurrentSurface());
    return group && !group->IsReachable();
}

// Null for an index outside the list, which the callers here test. The pointer holds only until
// _surfaceGroups changes in size.
SurfaceGroup* ItemStorageHandler::GroupAt(int index) {
    return index >= 0 && index < std::ssize(_surfaceGroups) ? &_surfaceGroups[index] : nullptr;
}

std::optional<ItemStorageDto> ItemStorageHandler::Saved() {
    ItemStorageDto saved;
    for (const SurfaceGroup& group : _surfaceGroups) {
        saved.SurfaceGroups.push_back({group.SurfaceName, group.IsOpen, group.IsOpenSurface});
    }
    return saved;
}

// Groups are matched by position, not by name, so their order must stay that of the record.
void ItemStorageHandler::Restore(const ItemStorageDto& stored) {
    for (int index = 0; const ItemStorageDto::SurfaceGroupDto& saved : stored.SurfaceGroups) {
        const SurfaceGroup* group = GroupAt(index);
        // A press flips, so only groups that differ are pressed: with open, closed in the record
        // and both closed now, only index 0 is.
        if (group && !saved.IsOpenSurface && group->IsOpen != saved.IsOpen) OnStoragePress(index);
        ++index;
    }
}

}  // namespace mimsy
