#include "houses/storage/ItemStorageHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/dropping/PropDropStrategy.h"
#include "houses/house/BuildingControl.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

namespace {

/// An item held this little below a surface still hops onto it.
constexpr float kHopHeight = 0.5f;
constexpr float kEdgeTolerance = 1e-4f;

}  // namespace

ENGINE_REGISTER(ItemStorageHandler);

void ItemStorageHandler::Describe(Schema<ItemStorageHandler>& schema) {
    schema.Extends<Component>()
        .Field("surfaceGroups", &ItemStorageHandler::_surfaceGroups)
        .Shown("StoredItems", &ItemStorageHandler::_storedItems);
}

void ItemStorageHandler::OnStart() {
    RefreshStoredItems(true);
    RefreshGroupVisibility();
}

const Surface* ItemStorageHandler::GetClosestSurfaceBelow(Vec3 position, bool byPassClosedSurfaces) const {
    const auto surfaces = SurfacesByDistance(position.y, byPassClosedSurfaces);
    const float x = position.x - GetObject().Position().x;
    for (const Surface* surface : surfaces) {
        if (std::abs(x - surface->xPosition) <= surface->width / 2 + kEdgeTolerance) return surface;
    }
    return surfaces.empty() ? nullptr : surfaces.front();
}

std::vector<const Surface*> ItemStorageHandler::GetAllSurfacesBelow(Vec3 position, bool byPassClosedSurfaces) const {
    auto surfaces = SurfacesByDistance(position.y, byPassClosedSurfaces);
    const float y = position.y - GetObject().Position().y;
    std::erase_if(surfaces, [y](const Surface* surface) { return y <= surface->yPosition - kHopHeight; });
    return surfaces;
}

bool ItemStorageHandler::DoesItemFitOnSurface(Vec3 itemPosition, float itemWidth, float itemHeight,
                                              const Surface& surface) const {
    const SurfaceGroup* group = GroupOf(&surface);
    const bool hasHeadroom = (group && group->IsOpenSurface) || itemHeight <= surface.height;
    return hasHeadroom && surface.Supports(GetObject().Position().x, itemPosition.x, itemWidth);
}

void ItemStorageHandler::AddItemView(Ref<ItemView> item, bool /*triggerEvent*/) {
    if (!item) return;
    if (std::ranges::find(_storedItems, item) == _storedItems.end()) _storedItems.push_back(item);
    RefreshGroupVisibility();
}

void ItemStorageHandler::RemoveFromStorage(Ref<ItemView> item, bool /*fromDrag*/) {
    if (!item) return;
    item->GetObject().SetParent(item->GetBuildingController()->GetRoomByIndex(item->CurrentRoom())->ItemsContainer());
    if (PropDropStrategy* prop = item->GetItemDropHandler()->GetPropDropStrategy()) prop->RemoveStorageFurnitureLayer();
    item->RenderingHandler()->ResetSortingOrder();
    item->InputHandler()->SetInputEnabled(true);
    std::erase(_storedItems, item);
    RefreshGroupVisibility();
}

void ItemStorageHandler::RefreshStoredItems(bool resetValues) {
    _storedItems.clear();
    for (const auto& child : GetObject().Children()) {
        const auto item = child->GetComponent<ItemView>();
        if (!item) continue;
        _storedItems.push_back(item);
        if (resetValues) item->GetItemDropHandler()->ForgetSurface();
    }
}

void ItemStorageHandler::RefreshGroupVisibility() {
    if (_surfaceGroups.empty()) return Log::Error("This Storage Handler doesn't have any group created");
    std::erase_if(_storedItems, [](const Ref<ItemView>& item) { return !item; });
    std::ranges::stable_sort(_storedItems, std::greater(),
                             [](const Ref<ItemView>& item) { return item->GetObject().LocalPosition().y; });

    for (int position = 0; const auto& item : _storedItems) {
        const auto handler = item->GetItemDropHandler();
        if (!GroupOf(handler->CurrentSurface())) {
            handler->SetCurrentStorageHandler(this, GetClosestSurfaceBelow(item->GetObject().Position(), true));
        }
        if (const Surface* surface = handler->CurrentSurface(); surface && item->RenderingHandler()) {
            item->RenderingHandler()->SetAsChildrenView();
            item->RenderingHandler()->SetSortingOrder(position + surface->SortingLayerBottom);
        }
        ++position;
    }
}

std::vector<const Surface*> ItemStorageHandler::SurfacesByDistance(float y, bool byPassClosedSurfaces) const {
    std::vector<const Surface*> surfaces;
    for (const SurfaceGroup& group : _surfaceGroups) {
        if (!group.IsReachable() && !byPassClosedSurfaces) continue;
        for (const Surface& surface : group.surfaces) surfaces.push_back(&surface);
    }
    const float height = y - GetObject().Position().y;
    std::ranges::stable_sort(surfaces, {},
                             [height](const Surface* surface) { return std::abs(height - surface->yPosition); });
    return surfaces;
}

const SurfaceGroup* ItemStorageHandler::GroupOf(const Surface* surface) const {
    const auto found =
        std::ranges::find_if(_surfaceGroups, [surface](const SurfaceGroup& group) { return group.Holds(surface); });
    return found != _surfaceGroups.end() ? &*found : nullptr;
}

}  // namespace mimsy
