/*
 * Connects the drag events of a view to its drop strategy, and tells the strategy what is in the
 * way. OnCreate gathers the sibling components and the bounds collider, then creates the strategy
 * and subscribes to the input handler. During a drag OnBeginDrag resets the state, CheckPlacement
 * stores the strategy's verdict in _canBePlaced, and OnDrop hands over to the strategy. Overlaps
 * pass two filters: Obstacles drops the colliders that do not count, and MayOverlap, which
 * subclasses can widen, forgives some of the rest.
 */
#include "houses/dropping/ViewDropHandler.h"

#include <algorithm>
#include <stdexcept>

#include "app/catalogue/ItemCollisionMatrix.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "houses/dropping/DefaultDropStrategy.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/dropping/PlacementZone.h"
#include "houses/house/BuildingControl.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/InteractiveView.h"
#include "houses/views/PressableBlocker.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr Vec2 kDown{0, -1};
constexpr float kZoneSearchDepth = 5;

bool IsSolid(const Ref<Collider>& collider) { return collider && collider->IsEnabled() && !collider->IsTrigger(); }

}  // namespace

ENGINE_REGISTER(ViewDropHandler);

void ViewDropHandler::Describe(Schema<ViewDropHandler>& schema) {
    schema.Extends<Component>()
        .Field("_placementCollider", &ViewDropHandler::_placementCollider)
        .Field("_collisionMatrix", &ViewDropHandler::_collisionMatrix)
        .Field("overlapFilter", &ViewDropHandler::_overlapFilter)
        .Field("groundMask", &ViewDropHandler::_groundMask)
        .Field("insideSkin", &ViewDropHandler::_insideSkin)
        .Field("maxInsideNudge", &ViewDropHandler::_maxInsideNudge)
        .Shown("CanBePlaced", &ViewDropHandler::_canBePlaced)
        .Operation("OnDrop", &ViewDropHandler::OnDrop);
}

void ViewDropHandler::OnCreate() {
    RefreshReferences();
    // Must follow RefreshReferences, because the last resort of this search is the polygon
    // collider found there.
    _boundsCollider = ResolveBoundsCollider();
    // Overrides whatever the content says. Placement zones are triggers, and would otherwise count
    // as obstacles to the views set down on them.
    _overlapFilter.triggers = false;
    // A virtual call, made here because in the constructor it would not reach a subclass's
    // version.
    _dropStrategy = CreateDropStrategy();
    SetDraggingListeners();
}

void ViewDropHandler::RefreshReferences() {
    _interactiveView = GetComponent<InteractiveView>();
    _renderHandler = GetComponent<ViewRenderingHandler>();
    _inputHandler = GetComponent<ViewInputHandler>();
    _polyCollider = GetComponent<PolygonCollider>();
    if (!_interactiveView) Log::Error("Please add an InteractiveView on this object");
    if (!_renderHandler) Log::Error("Please add an ViewRenderingHandler on this object");
    if (!_inputHandler) Log::Error("Please add an ItemInputHandler on this object");
}

Ref<Collider> ViewDropHandler::ResolveBoundsCollider() const {
    // A placement collider that sits on another object, such as a child, is not used as the
    // bounds. The search then goes on to a solid capsule, a solid box, any other solid collider
    // that is not a polygon, and at last the polygon.
    if (_placementCollider && &_placementCollider->GetObject() == &GetObject()) return _placementCollider;
    if (const auto capsule = GetComponent<CapsuleCollider>(); IsSolid(capsule)) return capsule;
    if (const auto box = GetComponent<BoxCollider>(); IsSolid(box)) return box;
    for (const auto& collider : GetComponents<Collider>()) {
        if (IsSolid(collider) && !collider.As<PolygonCollider>()) return collider;
    }
    return _polyCollider;
}

std::unique_ptr<IDropStrategy> ViewDropHandler::CreateDropStrategy() {
    return std::make_unique<DefaultDropStrategy>(*this);
}

void ViewDropHandler::SetDraggingListeners() {
    if (!_inputHandler) return;
    _inputHandler->OnBeginDrag.Subscribe(*this, &ViewDropHandler::OnBeginDrag);
    _inputHandler->OnDragging.Subscribe(*this, &ViewDropHandler::CheckPlacement);
    // The order given here lets other listeners act on the end of the drag first, which is why
    // OnDrop checks whether the view is still usable.
    _inputHandler->OnEndDrag.Subscribe(*this, &ViewDropHandler::OnDrop, end_drag::kPlace);
}

void ViewDropHandler::OnBeginDrag() {
    _behaviourDisabled = false;
    // A drop that no search came before counts as not placeable, instead of reusing the verdict of
    // the last drag.
    _canBePlaced = false;
    _dropStrategy->OnBeginDrag();
}

// Runs a whole drag in one call, for a view that is put down without a finger. The order matters:
// the search relies on the reset, and the drop on the search.
void ViewDropHandler::PutDownAfresh() {
    OnBeginDrag();
    CheckPlacement();
    OnDrop();
}

void ViewDropHandler::CheckPlacement() {
    const Vec2 origin = Vec2(GetObject().Position()) + Vec2(0, kRaycastHeightOffset);
    // The verdict has to be stored before the strategy's own CheckPlacement runs, so that it can
    // be read from there.
    _canBePlaced = _dropStrategy->FindPossiblePlacements(physics::CastRayAll(origin, kDown));
    _renderHandler->SetOutlineColorByDropState(_canBePlaced);
    _dropStrategy->CheckPlacement();
}

void ViewDropHandler::OnDrop() {
    // Something that had the first say may have used the view up.
    if (!_behaviourDisabled && !IsBeingDestroyed()) _dropStrategy->Drop();
}

void ViewDropHandler::OnPlacementFail() { GetObject().Destroy(); }

bool ViewDropHandler::IsValidZone(const PlacementZone& zone) const {
    return zone.IsInside(*_boundsCollider) && !IsOverlappingWithOtherView();
}

bool ViewDropHandler::IsOverlappingWithOtherView() const {
    return std::ranges::any_of(Obstacles(), [this](const Ref<Collider>& other) { return !MayOverlap(*other); });
}

// Unlike IsOverlappingWithOtherView, this does not ask MayOverlap, so pairs that the collision
// matrix forgives count here too.
bool ViewDropHandler::IsOverlappingWithSpecificLayer(SortingLayer layer) const {
    return std::ranges::any_of(Obstacles(), [layer](const Ref<Collider>& other) {
        const auto sorted = other->GetComponent<ISorteable>();
        // An obstacle without a sorting layer matches whichever layer is asked for.
        return !sorted || sorted->SortingLayer() == layer;
    });
}

std::vector<Ref<Collider>> ViewDropHandler::Obstacles() const {
    auto overlapping = physics::Overlapping(*_boundsCollider, _overlapFilter);
    std::erase_if(overlapping, [this](const Ref<Collider>& other) { return IsNeverInTheWay(*other); });
    return overlapping;
}

bool ViewDropHandler::IsNeverInTheWay(const Collider& other) const {
    // The view's own children are skipped, or the things stored in a container would block it.
    if (other.GetObject().IsWithin(GetObject()) || other.GetComponent<PressableBlocker>()) return true;
    if (const auto view = other.GetComponent<InteractiveView>(); view && view->IsCharacter()) return true;

    const auto item = other.GetComponent<ItemDropHandler>();
    // Whatever is not an item and was not excused above, such as a solid wall, is in the way.
    if (!item) return false;
    // Footprints meet footprints: one item's picture may well cover another's.
    const bool isOnlyItsPicture = _placementCollider && dynamic_cast<const PolygonCollider*>(&other);
    // Items block each other when their original layers match. The original is compared because a
    // view may be on the dragging layer at the moment. A view without a placement collider is also
    // blocked by pictures.
    return isOnlyItsPicture || item->RenderHandler()->OriginalLayer() != _renderHandler->OriginalLayer();
}

bool ViewDropHandler::MayOverlap(const Collider& other) const {
    const auto otherView = other.GetComponent<ViewRenderingHandler>();
    // Without a rendering handler on the other object, or without a matrix, the overlap is not
    // forgiven.
    if (!otherView || !_collisionMatrix) return false;
    // The matrix says whether an overlap counts, so its "false" lets the two share a place.
    return !_collisionMatrix->CanOverlap(_renderHandler->OriginalLayer(), otherView->OriginalLayer());
}

Ref<PlacementZone> ViewDropHandler::GetZoneUnderCharacter() const {
    if (!_boundsCollider) return {};
    // The ray starts inside the view's own colliders and those of its room, so the first hit says nothing.
    for (const auto& hit :
         physics::CastRayAll(_boundsCollider->Bounds().Center(), kDown, kZoneSearchDepth, _groundMask)) {
        const auto zone = hit.collider->GetComponentInAncestors<PlacementZone>();
        // A wall zone is passed over and the search goes on, so that the floor beneath it can
        // still be found.
        if (zone && zone->GetPlacementType() != ItemPlacementZoneType::Wall) return zone;
    }
    return {};
}

void ViewDropHandler::EnsureFullyInside(Ref<PlacementZone> zone) {
    if (!zone || !_boundsCollider) return;
    const Rect bounds = _boundsCollider->Bounds();
    // Each side moves in by _insideSkin, so the edge of the view may stick out by that much. With
    // a skin of 0.1, a box of 1 by 2 becomes 0.8 by 1.8. A side shorter than twice the skin
    // becomes 0, not negative.
    const Rect inset = Rect::FromCenter(bounds.Center(), glm::max(bounds.Size() - 2 * _insideSkin, 0.0f));
    // The push is cut to _maxInsideNudge, so a view far outside moves towards the zone by that
    // length and no further.
    const Vec2 nudged = Vec2(GetObject().Position()) + ClampLength(zone->PushInside(inset), _maxInsideNudge);
    // A result that is not a finite number leaves the view where it is.
    if (std::isfinite(nudged.x) && std::isfinite(nudged.y)) GetObject().SetPosition(nudged);
}

void ViewDropHandler::MoveToRoomByPosition() {
    if (!_interactiveView) {
        throw std::logic_error(
            "InteractiveView not set in ViewDropHandler component when MoveToRoomPosition method called.");
    }
    const auto room = _interactiveView->GetBuildingController()->GetRoomAtPosition(GetObject().Position());
    // Outside any room, or still in its current one, the view keeps its parent. An item in a
    // container of that room is therefore not pulled out of it.
    if (room && room->RoomID() != _interactiveView->CurrentRoom()) GetObject().SetParent(room->ItemsContainer());
}

DefaultDropStrategy* ViewDropHandler::DropStrategy() const {
    // Null when the strategy does not derive from DefaultDropStrategy, so callers have to check.
    return dynamic_cast<DefaultDropStrategy*>(_dropStrategy.get());
}

// The box round the picture, not the footprint. The view must have a PolygonCollider.
Rect ViewDropHandler::ItemBounds() const { return _polyCollider->Bounds(); }

}  // namespace mimsy
