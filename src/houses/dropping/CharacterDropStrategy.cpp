/*
 * Decides where a character comes to rest. While it is dragged, FindPossiblePlacements looks for a
 * free seat and then for ordinary floor, and leaves its result in the sitter's current zone and
 * the handler's last validated placement. Drop reads both, searches for floor if nothing was
 * valid, and starts the flight.
 */
#include "houses/dropping/CharacterDropStrategy.h"

#include <algorithm>

#include "houses/dropping/ViewDropHandler.h"
#include "houses/storage/Surface.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kFallSpeed = 5;
constexpr float kFloorSearchRadius = 5;
constexpr float kFrontMargin = 0.15f;

// The zone interface is no component itself, so the way to its object leads through a cast; an
// implementer must be a component.
Object& ObjectOf(const Ref<IActivityZone>& zone) { return zone.As<Component>()->GetObject(); }

}  // namespace

CharacterDropStrategy::CharacterDropStrategy(ViewDropHandler& handler, ISitter& sitter)
    : DefaultDropStrategy(handler), _sitter(sitter), _fallbackSpawnPoint(handler.GetObject().Position()) {}

void CharacterDropStrategy::OnBeginDrag() {
    DefaultDropStrategy::OnBeginDrag();
    // Must come before the zone is cleared, which is the only link to the furniture. The character
    // moves up to the container that the furniture stands in.
    if (const auto seat = _sitter.CurrentActivityItem()) Body().SetParent(ObjectOf(seat).Parent());
    _sitter.SetCurrentActivityItem(nullptr);
}

bool CharacterDropStrategy::FindPossiblePlacements(Hits hits) {
    _sitter.SetCurrentActivityItem(nullptr);
    _refusingSeat = nullptr;
    for (const physics::RayHit& hit : hits) {
        const Aim aim = hit.collider ? TryAimAtSeat(*hit.collider) : Aim::NoSeat;
        if (aim == Aim::Seated) return true;
        // A taken seat does not end the search, since a later hit may offer a free one. The first
        // that refused is remembered, also for FindFloor when the whole search fails.
        if (aim == Aim::Taken && !_refusingSeat) _refusingSeat = &hit.collider->GetObject();
    }
    if (!DefaultDropStrategy::FindPossiblePlacements(hits)) return false;
    StepInFrontOfRefusingSeat();
    return true;
}

void CharacterDropStrategy::StepInFrontOfRefusingSeat() const {
    // Behind a taken seat it would be hidden by the furniture, or seem to sit on the lap of the sitter.
    if (_refusingSeat) StepInFrontOf(*_refusingSeat);
}

CharacterDropStrategy::Aim CharacterDropStrategy::TryAimAtSeat(const Collider& furniture) {
    const auto zone = furniture.GetComponent<IActivityZone>();
    if (!zone || furniture.GetObject().IsWithin(Body())) return Aim::NoSeat;

    const Vec3 position = Body().Position();
    const float width = Handler().BoundsCollider()->Bounds().Width();
    const Surface* seat = zone->GetClosestSurfaceBelow(position, false);
    if (!seat) return Aim::NoSeat;
    if (!zone->DoesViewFitOnSurface(position, width, *seat)) {
        // A seat that is merely too small counts as no seat, so the character is not moved in
        // front of it.
        return zone->IsTaken(*seat, position.x, width) ? Aim::Taken : Aim::NoSeat;
    }

    _sitter.SetCurrentActivityItem(zone);
    // Seat heights are relative to the furniture: at y = 2 with a seat at 0.5, the character sits
    // at 2.5.
    const float seatY = furniture.GetObject().Position().y + seat->yPosition;
    Handler().SetLastValidatedPlacement(Vec3(position.x, seatY, position.z));
    return Aim::Seated;
}

void CharacterDropStrategy::Drop() {
    if (const auto seat = _sitter.CurrentActivityItem()) {
        Body().SetParent(&ObjectOf(seat));
        _sitter.InteractWithActivityZone();
    }

    std::function<void()> onArrival;
    if (!Handler().CanBePlaced()) {
        FindFloor();
        // FindFloor may have put the character on the dragging layer for the fall, so its own
        // layer returns on landing.
        onArrival = [this] { Handler().RenderHandler()->SetOriginalLayer(); };
    }
    // The figure is a speed here, not a duration: a fall of 10 units takes 2 seconds.
    Fly(MoveToPlacement(kFallSpeed).SpeedBased().Ease(Ease::OutBounce), onArrival);
}

void CharacterDropStrategy::FindFloor() {
    if (TryFindFallbackPlacement()) {
        StepInFrontOfRefusingSeat();
        Handler().RenderHandler()->SetDraggingLayer();
    } else if (!FindClosestPlacementArea(Body().Position(), kFloorSearchRadius, {.layers = {"Floor"}})) {
        Handler().SetLastValidatedPlacement(_fallbackSpawnPoint);
    }
    StepUpOntoFloor();
}

void CharacterDropStrategy::StepUpOntoFloor() {
    // Both searches can end below the floor's front edge, which is off the screen once the character panel has closed.
    Vec3 place = *Handler().LastValidatedPlacement();
    for (const auto& floor : physics::InCircle(place, kFloorSearchRadius, {.layers = {"Floor"}})) {
        // With several floors in reach the highest edge wins. For an edge at -3, a place at -3.5
        // rises to -2.85, while one at -1 stays.
        place.y = std::max(place.y, floor->Bounds().min.y + kFrontMargin);
    }
    Handler().SetLastValidatedPlacement(place);
}

}  // namespace mimsy
