#include "houses/dropping/DefaultDropStrategy.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/tween/Tweens.h"
#include "houses/dropping/ItemDropHandler.h"
#include "houses/dropping/PlacementZone.h"
#include "houses/house/BuildingControl.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/InteractiveView.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;
using physics::RayHit;

namespace {

/// Two zones that the ray meets within this height of each other cancel out.
constexpr float kOverlapThreshold = 0.05f;
/// How far a view sinks when it is let go over a zone.
constexpr float kSettleDepth = 0.1f;
constexpr float kProbeSpacing = 0.3f;
constexpr int kProbeCount = 39;
/// How far in front of a piece of furniture's base a view steps, so that it sorts in front of it.
constexpr float kInFrontMargin = 0.05f;

bool IsZoneOf(ItemPlacementZoneType type, const Collider& collider) {
    const auto zone = collider.GetComponent<PlacementZone>();
    return zone && zone->GetPlacementType() == type;
}

std::optional<RayHit> NearestClearZone(IDropStrategy::Hits hits, ItemPlacementZoneType type) {
    const auto isZone = [type](const RayHit& hit) { return hit.collider && IsZoneOf(type, *hit.collider); };
    const auto isAmbiguous = [&](const RayHit& hit) {
        return std::ranges::any_of(hits, [&](const RayHit& other) {
            return other.collider != hit.collider && std::abs(other.point.y - hit.point.y) < kOverlapThreshold &&
                   isZone(other);
        });
    };
    const auto found = std::ranges::find_if(hits, [&](const RayHit& hit) { return isZone(hit) && !isAmbiguous(hit); });
    return found != hits.end() ? std::optional(*found) : std::nullopt;
}

bool IsFootprintOfLooseItem(const Ref<Collider>& collider) {
    const auto item = collider->GetComponent<ItemDropHandler>();
    return item && item->PlacementCollider() && !collider.As<PolygonCollider>() &&
           item->View()->SortingLayer() < SortingLayer::ChildView;
}

/// One that was pulled out of the drawer or spawned, and never put down, started in the air: that is no place to go
/// back to.
bool HasStood(const InteractiveView& view) {
    const auto item = dynamic_cast<const ItemView*>(&view);
    return !item || !item->PersistencyDisabled();
}

/// Furniture keeps to footprints of its own, and may well stand behind another piece.
bool IsFurniture(const InteractiveView& view) {
    const auto item = dynamic_cast<const ItemView*>(&view);
    return item && !item->IsProp();
}

bool IsZoneOrFootprint(const Ref<Collider>& collider) {
    if (collider->GetComponent<PlacementZone>()) return true;
    const auto item = collider->GetComponent<ItemDropHandler>();
    return item && item->BoundsCollider() == collider && collider.As<BoxCollider>();
}

}  // namespace

void DefaultDropStrategy::OnBeginDrag() {
    // Caught in mid-air, the view keeps the place that it was bound for as the one to go back to.
    const bool wasCaught = IsInFlight();
    CancelFlight();
    _handler.RenderHandler()->SetOriginalLayer();
    if (wasCaught) return;
    if (_ignoreStartPosition) return _start.reset();
    _start = HasStood(*_handler.View()) ? std::optional(Body().Position()) : std::nullopt;
    _handler.SetLastValidatedPlacement(_start);
}

bool DefaultDropStrategy::ReturnToStart() {
    if (!_start) return false;
    _handler.SetLastValidatedPlacement(_start);
    EnterRoomOfPlacement();
    Fly(MoveToPlacement(kReturnSeconds).Ease(Ease::InOutSine));
    return true;
}

bool DefaultDropStrategy::FindPossiblePlacements(Hits hits) {
    const auto hit = NearestClearZone(hits, _handler.View()->GetPlacementType());
    if (!hit || !_handler.IsValidZone(*hit->collider->GetComponent<PlacementZone>())) return false;
    if (IsFootprintTaken(hit->point)) return false;
    AcceptSpotUnder(Body().Position(), hit->point.y);
    if (IsFurniture(*_handler.View())) return true;
    // Props and characters stand on the floor among the furniture.
    if (_handler.View()->GetPlacementType() == ItemPlacementZoneType::Floor) StepInFrontOfFurniture();
    return true;
}

void DefaultDropStrategy::StepInFrontOfFurniture() const {
    const Vec3 spot = *_handler.LastValidatedPlacement();
    const Vec2 middle = _handler.ItemBounds().Center() + Vec2(spot - Body().Position());
    // Only its picture counts: the middle of the body over it means that most of the body covers its front.
    for (const auto& picture : physics::AtPoint(middle)) {
        const auto furniture = picture->GetComponent<ItemView>();
        if (!picture.As<PolygonCollider>() || !furniture || furniture->IsProp() ||
            furniture->SortingLayer() != SortingLayer::ItemOrCharacter ||
            furniture->GetPlacementType() != ItemPlacementZoneType::Floor || furniture->GetObject().IsWithin(Body())) {
            continue;
        }
        StepInFrontOf(furniture->GetObject());
    }
}

void DefaultDropStrategy::StepInFrontOf(const Object& furniture) const {
    Vec3 spot = *_handler.LastValidatedPlacement();
    spot.y = std::min(spot.y, furniture.Position().y - kInFrontMargin);
    _handler.SetLastValidatedPlacement(spot);
}

void DefaultDropStrategy::Drop() {
    const bool fits = _handler.CanBePlaced();
    fits ? _handler.CanPlace() : _handler.CannotPlace();

    // With nowhere to go back to, what stands on the floor falls to it, and anything else goes back into the drawer.
    const bool standsOnTheFloor = _handler.View()->GetPlacementType() == ItemPlacementZoneType::Floor;
    if (!_handler.LastValidatedPlacement() && standsOnTheFloor) TryFindFallbackPlacement();
    if (!_handler.LastValidatedPlacement()) {
        _handler.OnPlacementFail();
        Log::Info("Cant be placed. Destroying the item.");
        return;
    }
    Fly(MoveToPlacement(kDropSeconds).Ease(fits ? Ease::OutBounce : Ease::InOutSine),
        [this] { EnterRoomOfPlacement(); });
}

bool DefaultDropStrategy::TryFindFallbackPlacement() {
    for (int probe = 1; probe <= kProbeCount; ++probe) {
        if (FindFallbackSpot(Body().Position() - Vec3(0, static_cast<float>(probe) * kProbeSpacing, 0))) return true;
    }
    return false;
}

bool DefaultDropStrategy::FindFallbackSpot(Vec3 position) {
    auto touched = OthersAround(position);
    std::erase_if(touched, std::not_fn(IsZoneOrFootprint));
    if (touched.size() != 1 || !IsZoneOf(ItemPlacementZoneType::Floor, *touched.front())) return false;
    _handler.SetLastValidatedPlacement(position);
    return true;
}

bool DefaultDropStrategy::FindClosestPlacementArea(Vec3 origin, float searchRadius, const physics::Filter& layers) {
    for (const auto& collider : physics::InCircle(origin, searchRadius, layers)) {
        if (!IsZoneOf(_handler.View()->GetPlacementType(), *collider)) continue;
        AcceptSpotUnder(origin, collider->ClosestPoint(origin).y);
        return true;
    }
    return false;
}

Object& DefaultDropStrategy::Body() const { return _handler.GetObject(); }

Tween DefaultDropStrategy::MoveToPlacement(float seconds) const {
    return tween::Move(_handler, Body(), _handler.LastValidatedPlacement().value_or(Body().Position()), seconds);
}

void DefaultDropStrategy::Fly(Tween move, std::function<void()> onArrival) {
    CancelFlight();
    _flight = move.OnComplete([this, onArrival = std::move(onArrival)] {
        if (onArrival) onArrival();
        _handler.OnPlacementFinished();
        _handler.OnLanded.Raise();
    });
}

void DefaultDropStrategy::EnterRoomOfPlacement() const {
    const Vec3 place = _handler.LastValidatedPlacement().value_or(Body().Position());
    const auto room = _handler.View()->GetBuildingController()->GetRoomAtPosition(place);
    if (room && room->ItemsContainer() != Body().Parent()) Body().SetParent(room->ItemsContainer());
}

bool DefaultDropStrategy::IsFootprintTaken(Vec2 center) const {
    return _handler.PlacementCollider() && std::ranges::any_of(OthersAround(center), IsFootprintOfLooseItem);
}

void DefaultDropStrategy::AcceptSpotUnder(Vec3 position, float zoneY) const {
    position.y = zoneY - ViewDropHandler::kRaycastHeightOffset - kSettleDepth;
    _handler.SetLastValidatedPlacement(position);
}

std::vector<Ref<Collider>> DefaultDropStrategy::OthersAround(Vec2 center) const {
    auto colliders = physics::InBox(Rect::FromCenter(center, _handler.BoundsCollider()->Bounds().Size()));
    std::erase_if(colliders, [this](const Ref<Collider>& each) { return each->GetObject().IsWithin(Body()); });
    return colliders;
}

}  // namespace mimsy
