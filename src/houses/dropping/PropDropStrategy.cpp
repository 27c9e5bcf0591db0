/*
 * Takes a prop from the start of a drag to its landing, trying a trash can first, then a storage,
 * then a zone. The searches made during the drag leave their results in the handler's current
 * storage and surface, in _lastValidatedStoragePlacement and in the handler's
 * LastValidatedPlacement, and Drop acts on what it finds there. A prop bound for a storage becomes
 * its child before the flight starts, so that flight runs in the storage's local space.
 */
#include "houses/dropping/PropDropStrategy.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.h"
#include "houses/dropping/ITrash.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/storage/ItemStorageHandler.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

namespace {

/// A storage further below the prop than this does not catch it.
constexpr float kStorageReach = 1.5f;
constexpr float kZoneSearchRadius = 3;

}  // namespace

PropDropStrategy::PropDropStrategy(ItemDropHandler& handler) : DefaultDropStrategy(handler), _item(handler) {}

void PropDropStrategy::OnBeginDrag() {
    // Caught in mid-air, it keeps the start of the drag before.
    if (!IsInFlight()) {
        // Storage and surface must be read before LeaveStorage below, which sets both to null in
        // the handler.
        _startStorage = _item.CurrentStorageHandler();
        _startSurface = _item.CurrentSurface();
        // Kept in local space, so that the place is still right if the storage has moved by the
        // time the prop returns.
        if (_startStorage) _startInStorage = _startStorage->GetObject().PointToLocal(Body().Position());
    }
    DefaultDropStrategy::OnBeginDrag();
    _item.LeaveStorage();
}

bool PropDropStrategy::ReturnToStart() {
    const bool intoStorage = HasStart() && _startStorage && !_startStorage->IsBeingDestroyed();
    // Otherwise it would still be aimed at whatever it was let go over.
    _item.SetCurrentStorageHandler(intoStorage ? _startStorage : nullptr, intoStorage ? _startSurface : nullptr);
    if (!intoStorage) return DefaultDropStrategy::ReturnToStart();

    _lastValidatedStoragePlacement = _startInStorage;
    // This makes the prop a child of the storage, which the local move on the next line depends
    // on.
    AddToStorage(true);
    Fly(tween::MoveLocal(_item, Body(), _lastValidatedStoragePlacement, kReturnSeconds).Ease(Ease::InOutSine),
        [this] { ReorderStorage(); });
    return true;
}

bool PropDropStrategy::FindPossiblePlacements(Hits hits) {
    // When a storage catches the prop, the zone search is skipped and the handler's
    // LastValidatedPlacement keeps its earlier value.
    return FindStorage(hits) || DefaultDropStrategy::FindPossiblePlacements(hits);
}

bool PropDropStrategy::FindStorage(Hits hits) {
    // The aim of the frame before is dropped first, so a search without a fitting surface ends
    // with no storage at all.
    _item.SetCurrentStorageHandler(nullptr);
    const Vec3 position = Body().Position();
    const float width = _item.BoundsCollider()->Bounds().Width();
    const float height = _item.ItemHeight();

    float nearest = physics::kUnlimited;
    for (const physics::RayHit& hit : hits) {
        // The distance counts from the ray's origin, which CheckPlacement shifts from the prop's
        // position by kRaycastHeightOffset. A hit at exactly 1.5 still counts, and one at 1.6 is
        // passed over.
        if (!hit.collider || hit.distance > kStorageReach) continue;
        const auto storage = hit.collider->GetComponent<ItemStorageHandler>();
        if (!storage || !CanBeStoredIn(*storage)) continue;

        for (const Surface* surface : storage->GetAllSurfacesBelow(position, false)) {
            // A surface's height is relative to its storage. With the prop at 2.0, the storage at
            // 0.5 and the surface at 1.2, the distance is 0.3.
            const float distance = std::abs(position.y - storage->GetObject().Position().y - surface->yPosition);
            // The nearest surface wins across all the storages that were hit, and of two equally
            // near ones the first found stays.
            if (distance >= nearest || !storage->DoesItemFitOnSurface(position, width, height, *surface)) continue;
            nearest = distance;
            FindAndSetStorage(*storage, surface);
        }
    }
    return IsTargetingStorage();
}

bool PropDropStrategy::CanBeStoredIn(const ItemStorageHandler& storage) const {
    // A prop can hold a storage itself, and must not become a child of its own descendant.
    if (storage.GetObject().IsWithin(Body()) || storage.IsBeingDestroyed()) return false;
    // A container that was never put down is not in the save, so the prop's record would name a parent that is not
    // there.
    const auto container = storage.GetComponent<ItemView>();
    return !container || !container->PersistencyDisabled();
}

void PropDropStrategy::FindAndSetStorage(ItemStorageHandler& storage, const Surface* surface) {
    _item.SetCurrentStorageHandler(&storage, surface);
    _lastValidatedStoragePlacement = storage.GetObject().PointToLocal(Body().Position());
    // The prop snaps to the height of the surface and keeps its own x and z. Without a surface it
    // keeps its own height too.
    if (surface) _lastValidatedStoragePlacement.y = surface->yPosition;
}

bool PropDropStrategy::IsTargetingStorage() const { return static_cast<bool>(_item.CurrentStorageHandler()); }

void PropDropStrategy::Drop() {
    if (TryThrowAway()) return;
    // Comes before the choice below because Place needs the prop to be a child of its storage
    // already. Without a targeted storage it does nothing.
    AddToStorage(true);
    _item.CanBePlaced() ? Place() : Fall();
}

bool PropDropStrategy::TryThrowAway() {
    // The hover is cleared before the trash is asked, so it is gone even when the trash refuses
    // the item.
    const auto trash = std::exchange(_currentTrashHover, nullptr);
    return trash && trash->OnItemDropped(*_item.ItemView());
}

void PropDropStrategy::Place() {
    _item.CanPlace();
    if (IsTargetingStorage()) {
        Fly(tween::MoveLocal(_item, Body(), _lastValidatedStoragePlacement, kDropSeconds).Ease(Ease::OutBounce),
            [this] { ReorderStorage(); });
    } else {
        EnterRoomOfPlacement();
        Fly(MoveToPlacement(kDropSeconds).Ease(Ease::InOutSine));
    }
}

void PropDropStrategy::Fall() {
    _item.CannotPlace();
    // The choices run from free floor straight below, through the edge of a zone within 3 units,
    // to the last placement that was valid. The first two replace LastValidatedPlacement when they
    // succeed, so the third still sees the older value.
    if (TryFindFallbackPlacement()) {
        // The prop falls on the dragging layer and gets its own layer back on arrival.
        _item.RenderHandler()->SetDraggingLayer();
        Fly(MoveToPlacement(kDropSeconds).Ease(Ease::OutBounce), [this] { _item.RenderHandler()->SetOriginalLayer(); });
    } else if (FindZoneNearby()) {
        Fly(MoveToPlacement(kDropSeconds).Ease(Ease::InOutSine));
    } else if (_item.LastValidatedPlacement()) {
        Fly(MoveToPlacement(kReturnSeconds).Ease(Ease::InOutSine));
    } else {
        // It has never been put down, and so goes back into the drawer.
        return _item.OnPlacementFail();
    }
    // Needs a LastValidatedPlacement, which each branch that gets here has. The failing branch has
    // returned already, with the view destroyed.
    EnterRoomOfPlacement();
}

bool PropDropStrategy::FindFallbackSpot(Vec3 position) {
    // Where the middle of the picture would be if the body stood at the spot. With the body at
    // height 3, the middle at 3.5 and a spot at 1, that is 1.5.
    const Vec2 middle = _item.ItemBounds().Center() + Vec2(position - Body().Position());
    const bool isHidden = std::ranges::any_of(physics::AtPoint(middle), [&](const Ref<Collider>& collider) {
        const auto other = collider->GetComponent<ItemView>();
        // A lower position means further in front. For a spot at 1.0, a cupboard at 0.6 that
        // covers the middle hides the prop, while one at 1.4 stands behind it.
        return other && !other->IsProp() && other->SortingLayer() == SortingLayer::ItemOrCharacter &&
               other->GetObject().Position().y < position.y && !other->GetObject().IsWithin(Body());
    });
    return !isHidden && DefaultDropStrategy::FindFallbackSpot(position);
}

bool PropDropStrategy::FindZoneNearby() {
    const ItemPlacementZoneType type = _item.View()->GetPlacementType();
    // The name of the zone type serves as the name of the physics layer to search, so a view
    // without a type has nothing to look for.
    return type != ItemPlacementZoneType::Undefined &&
           FindClosestPlacementArea(Body().Position(), kZoneSearchRadius, {.layers = {NameOf(type)}});
}

void PropDropStrategy::AddToStorage(bool triggerEvent) {
    const auto storage = _item.CurrentStorageHandler();
    if (!storage || !_item.ItemView()) return;
    // A storage may have been targeted without a surface, in which case the closest one is picked
    // here.
    if (!_item.CurrentSurface()) {
        _item.SetCurrentStorageHandler(storage, storage->GetClosestSurfaceBelow(Body().Position(), true));
    }
    // The storage orders its items by their local height, so the prop has to be its child by then.
    SetParentAndRenderLayer();
    storage->AddItemView(_item.ItemView(), triggerEvent);
}

void PropDropStrategy::ReorderStorage() const {
    // It joined its storage's order where it was let go, higher up and so further back than where it lands.
    if (const auto storage = _item.CurrentStorageHandler()) storage->RefreshGroupVisibility();
}

// The handler must have a current storage, since it is used without a check.
void PropDropStrategy::SetParentAndRenderLayer() {
    Object& storage = _item.CurrentStorageHandler()->GetObject();
    if (Body().Parent() != &storage) Body().SetParent(&storage);
    _item.RenderHandler()->SetAsChildrenView();
}

void PropDropStrategy::RemoveStorageFurnitureLayer() {
    // Forgets the surface alone; the handler's current storage stays set.
    _item.ForgetSurface();
    _item.RenderHandler()->RememberLayer(SortingLayer::ItemOrCharacter);
    _item.RenderHandler()->SetOriginalLayer();
}

Ref<ITrash> PropDropStrategy::TryGetTrashUnderMouse() const {
    // Without a finger there is no pointer to go by, as when a character puts the prop down.
    if (!_item.InputHandler()->IsDragging()) return {};
    for (const auto& collider : physics::AtPoint(_item.InputHandler()->PointerWorldPosition())) {
        const auto trash = collider->GetComponent<ITrash>();
        if (trash && !collider->GetObject().IsWithin(Body())) return trash;
    }
    return {};
}

void PropDropStrategy::UpdateTrashHover() {
    const auto trash = TryGetTrashUnderMouse();
    const auto previous = std::exchange(_currentTrashHover, trash);
    // Going straight from one can to another sends the exit to the old one before the enter to the
    // new one. Staying over the same can sends no exit.
    if (previous && previous != trash) previous->OnHoverExit(*_item.ItemView(), false);
    if (trash) trash->OnHoverEnter(*_item.ItemView());
}

}  // namespace mimsy
