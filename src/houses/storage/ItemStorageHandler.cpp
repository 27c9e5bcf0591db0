/*
 * Keeps the list of props that stand on a storage item and gives each one a surface, a place in
 * the drawing order and a scale. Surface lookups start from SurfacesByDistance and then narrow its
 * result by x or by height. Starting, adding and removing all pass through RefreshGroupVisibility,
 * which prunes, sorts and renumbers the list. Surfaces are handed out as pointers into
 * _surfaceGroups and recognised by address, so those vectors must not be resized while items hold
 * such pointers. Props on water also have a tween each in _activeWaveTweens.
 */
#include "houses/storage/ItemStorageHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/dropping/PropDropStrategy.h"
#include "houses/house/BuildingControl.h"
#include "houses/rooms/RoomController.h"
#include "houses/storage/Bobbing.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

namespace {

/// An item held this little below a surface still hops onto it.
constexpr float kHopHeight = 0.5f;
// Lets an item exactly at the end of a line count as over it in spite of float rounding.
constexpr float kEdgeTolerance = 1e-4f;
/// How far past both ends of a line, together, a prop may stick out.
constexpr float kSurfaceLip = 0.4f;
/// The most of its neighbour's width, or of its own, that a prop may stand across.
constexpr float kNeighbourShare = 0.5f;

float Overlap(float a, float aWidth, float b, float bWidth) {
    return std::max(0.0f, std::min(a + aWidth / 2, b + bWidth / 2) - std::max(a - aWidth / 2, b - bWidth / 2));
}

/// How tall it is drawn, with what stands on it.
float DrawnHeight(const ItemView& item) {
    // Starts as an empty rectangle at the item's position, so an item without renderers has height
    // 0.
    Rect drawn = Rect::FromCenter(item.GetObject().Position(), {});
    for (const auto& renderer : item.GetComponentsInDescendants<Renderer>()) {
        drawn = drawn.Including(renderer->Bounds());
    }
    return drawn.Height();
}

/// The lower stands in front, and at one height the shorter, so that nothing small put down where something big
/// stands vanishes behind it, however the two came there.
void SortBackToFront(std::vector<Ref<ItemView>>& items) {
    // The keys are worked out once per item, because DrawnHeight walks all descendants and would
    // otherwise run again at every comparison.
    std::vector<std::pair<std::pair<float, float>, Ref<ItemView>>> keyed;
    keyed.reserve(items.size());
    for (auto& item : items)
        keyed.emplace_back(std::pair(item->GetObject().LocalPosition().y, DrawnHeight(*item)), item);
    // Greater pairs come first: (y 1, height 3), then (y 1, height 1), then (y 0, height 2). The
    // sort is stable, so items with equal keys don't swap places from one refresh to the next.
    std::ranges::stable_sort(keyed, std::greater(), [](const auto& each) { return each.first; });
    std::ranges::transform(keyed, items.begin(), [](const auto& each) { return each.second; });
}

}  // namespace

ENGINE_REGISTER(ItemStorageHandler);

void ItemStorageHandler::Describe(Schema<ItemStorageHandler>& schema) {
    schema.Extends<Component>()
        .Field("_spriteMask", &ItemStorageHandler::_spriteMask)
        .Field("surfaceGroups", &ItemStorageHandler::_surfaceGroups)
        .Field("DEBUG_LOGS", &ItemStorageHandler::_debugLogs)
        .Shown("StoredItems", &ItemStorageHandler::_storedItems);
    schema.Operation("OpenSurfaceGroupByIndex", &ItemStorageHandler::OpenSurfaceGroupByIndex)
        .Operation("CloseSurfaceGroupByIndex", &ItemStorageHandler::CloseSurfaceGroupByIndex)
        .Operation("SetIgnorePressStorage", &ItemStorageHandler::SetIgnorePressStorage)
        .Operation("RefreshChildsVisibility", &ItemStorageHandler::RefreshChildsVisibility)
        .Operation("CleanMissingStoredItems", &ItemStorageHandler::CleanMissingStoredItems)
        .Operation("AutoInitChildItems", &ItemStorageHandler::AutoInitChildItems);
}

void ItemStorageHandler::OnStart() {
    // Has to come first: it fills the list and assigns the surfaces that FloatIfOnWater reads.
    RefreshChildsVisibility();
    for (const auto& item : _storedItems) FloatIfOnWater(*item);
    // What the scene puts behind a window shows through it, as what is restored there or put there later does.
    if (_spriteMask) {
        for (const auto& item : _storedItems) OnItemDropped.Raise(item);
    }
    if (const auto input = GetComponent<ViewInputHandler>())
        input->OnPress.Subscribe(*this, [this] { OnStoragePress(); });
    _ignorePressStorage = false;
}

// Takes the first surface, by distance in height, whose span covers x. With lines at height 1 (x
// -1 to 1) and height 2 (x 2 to 4), an item at x 3 and height 1.2 skips the first and gets the
// second. At x 10 neither covers it, and it gets the first as the nearest, so a result doesn't
// prove that the item is over the line.
const Surface* ItemStorageHandler::GetClosestSurfaceBelow(Vec3 position, bool byPassClosedSurfaces) const {
    const auto trace = [this](const char* format, auto... numbers) {
        // The format arrives as a parameter and can't be checked at compile time, so a placeholder
        // that doesn't match its numbers fails only while debug logs are on.
        if (_debugLogs) Log::Info("[GetClosestSurfaceBelow] {}", fmt::format(fmt::runtime(format), numbers...));
    };
    const auto surfaces = SurfacesByDistance(position.y, byPassClosedSurfaces);
    const Vec3 pivot = GetObject().Position();
    for (const Surface* surface : surfaces) {
        const Vec2 center(pivot.x + surface->xPosition, pivot.y + surface->yPosition);
        const float reach = surface->width / 2;
        if (std::abs(position.x - center.x) <= reach + kEdgeTolerance) {
            trace("Chosen by X coverage: surface y={:.2f}, xcenter={:.2f}", center.y, center.x);
            return surface;
        }
        trace("Skip X mismatch: itemX={:.2f} left={:.2f} right={:.2f} surfaceY={:.2f}", position.x, center.x - reach,
              center.x + reach, center.y);
    }
    if (surfaces.empty()) return nullptr;

    const Surface* nearest = surfaces.front();
    trace("Legacy fallback chosen surface y={:.2f}, xcenter={:.2f}", pivot.y + nearest->yPosition,
          pivot.x + nearest->xPosition);
    return nearest;
}

std::vector<const Surface*> ItemStorageHandler::GetAllSurfacesBelow(Vec3 position, bool byPassClosedSurfaces) const {
    auto surfaces = SurfacesByDistance(position.y, byPassClosedSurfaces);
    const float y = position.y - GetObject().Position().y;
    // For a line at 1, an item at 0.6 still keeps it and one at 0.5 does not. Erasing preserves
    // the nearest-first order.
    std::erase_if(surfaces, [y](const Surface* surface) { return y <= surface->yPosition - kHopHeight; });
    return surfaces;
}

bool ItemStorageHandler::DoesItemFitOnSurface(Vec3 itemPosition, float itemWidth, float itemHeight,
                                              const Surface& surface) const {
    const SurfaceGroup* group = GroupOf(&surface);
    const bool hasHeadroom = (group && group->IsOpenSurface) || itemHeight <= surface.height;
    return hasHeadroom && itemWidth <= surface.width + kSurfaceLip &&
           surface.Supports(GetObject().Position().x, itemPosition.x, itemWidth) &&
           HasRoomBeside(itemPosition.x, itemWidth, surface);
}

bool ItemStorageHandler::HasRoomBeside(float x, float width, const Surface& surface) const {
    return std::ranges::none_of(_storedItems, [&](const Ref<ItemView>& other) {
        const ItemDropHandler* handler = other ? other->GetItemDropHandler().Get() : nullptr;
        if (!handler || handler->CurrentSurface() != &surface || !handler->BoundsCollider()) return false;
        const float otherWidth = handler->BoundsCollider()->Bounds().Width();
        // Only a wider prop would hang across its neighbour: a narrower one stands in front of it, in view.
        if (width <= otherWidth) return false;
        // A prop 2 wide at 0 beside one 1 wide at 1 overlaps it by 0.5, which equals the limit and
        // is allowed. With the neighbour at 0.9 the overlap is 0.6, and the place is refused.
        return Overlap(x, width, other->GetObject().Position().x, otherWidth) >
               kNeighbourShare * std::min(width, otherWidth);
    });
}

// Adding an item twice keeps one entry, but the refresh, the floating and the event still happen
// again.
void ItemStorageHandler::AddItemView(Ref<ItemView> item, bool triggerEvent) {
    if (!item) return;
    if (std::ranges::find(_storedItems, item) == _storedItems.end()) _storedItems.push_back(item);
    RefreshGroupVisibility();
    // Follows the refresh because that may be what gives the item its surface.
    FloatIfOnWater(*item);
    if (triggerEvent && _spriteMask) OnItemDropped.Raise(item);
}

void ItemStorageHandler::RemoveFromStorage(Ref<ItemView> item, bool /*fromDrag*/) {
    if (!item) return;
    // The wave is ended and the tilt levelled before the item changes parent, so its tween doesn't
    // run on in the room.
    StopFloating(*item);
    if (IsHidden(*item)) Show(*item, true);
    item->GetObject().SetParent(item->GetBuildingController()->GetRoomByIndex(item->CurrentRoom())->ItemsContainer());
    if (PropDropStrategy* prop = item->GetItemDropHandler()->GetPropDropStrategy()) prop->RemoveStorageFurnitureLayer();
    item->RenderingHandler()->ResetSortingOrder();
    item->InputHandler()->SetInputEnabled(true);
    // Must precede the refresh, which would otherwise number the item among the stored ones again
    // and undo ResetSortingOrder.
    std::erase(_storedItems, item);
    RefreshGroupVisibility();
}

void ItemStorageHandler::AutoInitChildItems(bool byPassClosedSurfaces) {
    _storedItems.clear();
    for (const auto& child : GetObject().Children()) {
        const auto handler = child->GetComponent<ItemDropHandler>();
        if (!handler) continue;
        const Surface* surface = GetClosestSurfaceBelow(child->Position(), byPassClosedSurfaces);
        if (!surface) {
            Log::Warning("[ItemStorageHandler] AutoInitChildItems: No surface found for item '{}'", child->Name());
        }
        // A missing surface is only logged, and the strategy is then given null. Items without a
        // strategy are listed directly, and get their surface and order at the next refresh.
        if (PropDropStrategy* strategy = handler->GetPropDropStrategy()) {
            strategy->FindAndSetStorage(*this, surface);
            strategy->AddToStorage(false);
        } else {
            Log::Info("[ItemStorageHandler] Item without drop strategy: {}", child->Name());
            if (handler->ItemView()) _storedItems.push_back(handler->ItemView());
        }
    }
}

void ItemStorageHandler::RefreshChildsVisibility() {
    // Forgetting the surfaces makes the next step choose them anew from where each child now
    // stands.
    RefreshStoredItems(true);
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
    // Empty references have to go before the sort, which dereferences every item.
    std::erase_if(_storedItems, [](const Ref<ItemView>& item) { return !item; });
    SortBackToFront(_storedItems);

    for (int position = 0; const auto& item : _storedItems) {
        const auto handler = item->GetItemDropHandler();
        // True for an item with no surface and for one whose surface belongs to another storage.
        // Closed groups are searched too, so that a prop behind a closed door is assigned there
        // and not to a reachable line farther away.
        if (!GroupOf(handler->CurrentSurface())) {
            handler->SetCurrentStorageHandler(this, GetClosestSurfaceBelow(item->GetObject().Position(), true));
        }
        if (const Surface* surface = handler->CurrentSurface(); surface && item->RenderingHandler()) {
            item->RenderingHandler()->SetAsChildrenView();
            // The third item, at position 2, on a surface whose bottom is 5 gets order 7.
            // Positions count across all surfaces, which leaves gaps on a single one but keeps its
            // items in sorted order.
            item->RenderingHandler()->SetSortingOrder(position + surface->SortingLayerBottom);
        }
        ++position;
    }
    for (const SurfaceGroup& group : _surfaceGroups) ScaleChilds(group);
}

void ItemStorageHandler::FloatIfOnWater(ItemView& item) {
    const Surface* surface = item.GetItemDropHandler()->CurrentSurface();
    if (!surface || !surface->IsWater) return;
    // Without this, a repeated call would overwrite the map entry without killing the earlier
    // tween.
    StopFloating(item);
    item.GetObject().SetParent(&GetObject());
    _activeWaveTweens[&item] = StartBobbing(*this, item.GetObject(), *surface);
}

void ItemStorageHandler::StopFloating(ItemView& item) {
    // Taking the entry out yields nothing for an item that isn't floating, and its angle is then
    // left alone.
    if (const auto wave = _activeWaveTweens.extract(&item)) {
        wave.mapped().Kill();
        item.GetObject().SetLocalAngle(0);
    }
}

std::vector<const Surface*> ItemStorageHandler::SurfacesByDistance(float y, bool byPassClosedSurfaces) const {
    std::vector<const Surface*> surfaces;
    for (const SurfaceGroup& group : _surfaceGroups) {
        if (!group.IsReachable() && !byPassClosedSurfaces) continue;
        for (const Surface& surface : group.surfaces) surfaces.push_back(&surface);
    }
    const float height = y - GetObject().Position().y;
    // Distance counts both ways: from height 1, lines at 0.2, 1.5 and 3 come out as 1.5, 0.2, 3.
    // Ties keep the order of the groups.
    std::ranges::stable_sort(surfaces, {},
                             [height](const Surface* surface) { return std::abs(height - surface->yPosition); });
    return surfaces;
}

// Gives null for a null surface as well as for one of another storage, which callers use to tell
// that an item needs a new surface.
const SurfaceGroup* ItemStorageHandler::GroupOf(const Surface* surface) const {
    const auto found =
        std::ranges::find_if(_surfaceGroups, [surface](const SurfaceGroup& group) { return group.Holds(surface); });
    return found != _surfaceGroups.end() ? &*found : nullptr;
}

}  // namespace mimsy
