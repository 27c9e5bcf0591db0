/*
 * Moves a character between floor and seat by filling in the steps of ViewDropHandler, and turns
 * the outcome into a record. The state these steps share is _currentActivityItem: while it is set,
 * InteractWithActivityZone can seat the character and play the seat's cues, the next drag begins
 * by leaving that seat, and the record names it. Loading ends in the same drop as a drag, since
 * Restore first puts the position and the seat back and then runs the drop strategy.
 */
#include "characters/seating/CharacterDropHandler.h"

#include "characters/views/CharacterAnimationsHandler.h"
#include "characters/views/CharacterView.h"
#include "houses/dropping/PlacementZone.h"
#include "houses/house/BuildingControl.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CharacterDropHandler);

void CharacterDropHandler::Describe(Schema<CharacterDropHandler>& schema) {
    schema.Extends<ViewDropHandler>()
        .Required("animationsHandler", &CharacterDropHandler::_animationsHandler)
        .Required("characterView", &CharacterDropHandler::_characterView)
        .Shown("CurrentActivityItem", &CharacterDropHandler::_currentActivityItem);
}

std::unique_ptr<IDropStrategy> CharacterDropHandler::CreateDropStrategy() {
    // Subscribed ahead of the drop itself, which may then take the character from the room onto a seat.
    InputHandler()->OnEndDrag.Subscribe(*this, &CharacterDropHandler::OnEndDrag, end_drag::kPlace);
    return std::make_unique<CharacterDropStrategy>(*this, *this);
}

void CharacterDropHandler::OnBeginDrag() {
    // The seat is left first, while _currentActivityItem still names it, because the exit cue and
    // its loop flag are read from there.
    ExitActivityZone();
    ViewDropHandler::OnBeginDrag();
}

void CharacterDropHandler::CheckPlacement() {
    ViewDropHandler::CheckPlacement();
    // A valid place without a seat makes it forget the last one. Where it cannot be placed, the
    // last seat is kept.
    if (CanBePlaced() && !_currentActivityItem) _lastActivityItem = nullptr;
}

void CharacterDropHandler::OnPlacementFinished() {
    // A character that went into the panel has lost its record, and must not get a new one.
    if (IsBeingDestroyed()) return;
    // Saved reads the object's position, so a standing character is brought inside its zone before
    // the record is written.
    if (!_currentActivityItem) EnsureFullyInside(GetZoneUnderCharacter());
    _characterView->SaveRecord();
}

void CharacterDropHandler::SetCurrentActivityItem(Ref<IActivityZone> zone) {
    _currentActivityItem = zone.As<CharacterActivityZone>();
}

void CharacterDropHandler::InteractWithActivityZone() {
    const auto zone = _currentActivityItem;
    if (!zone) return;
    _lastActivityItem = zone;
    RenderHandler()->SetAsChildrenView();

    // With no surface below, it does not sit down: its state stays, no cue plays and OnInteract is
    // not called.
    const Surface* surface = zone->GetClosestSurfaceBelow(GetObject().Position(), false);
    if (!surface) return;
    // Only x is settled along the surface; y and z stay those of the last validated placement, or
    // of the object when there is none.
    Vec3 place = LastValidatedPlacement().value_or(GetObject().Position());
    place.x = zone->SettledX(place.x, *surface);
    SetLastValidatedPlacement(place);

    RenderHandler()->SetSortingOrder(surface->SortingLayerBottom);
    zone->OnInteract();
    _characterView->SetCurrentState(CharacterState::Sit);
    Play(zone->OnDropCharacterAnimation());
    Play(zone->ExpressionFaceOnEnter());
}

void CharacterDropHandler::ExitActivityZone() {
    if (!_currentActivityItem) return;
    _currentActivityItem->OnExit();
    OnExitZone();
    _characterView->SetCurrentState(CharacterState::Idle);
}

void CharacterDropHandler::OnExitZone() {
    if (_currentActivityItem) Play(_currentActivityItem->ExpressionFaceOnExit());
}

// Needs a current seat, whose loop flag goes with the cue; the callers check for one first. A cue
// with no animation leaves its track alone.
void CharacterDropHandler::Play(const CharacterActivityZone::Cue& cue) const {
    if (cue.animation.empty()) return;
    _animationsHandler->SetAnimation(cue.animation, _currentActivityItem->LoopAnimation(), cue.track);
}

std::optional<CharacterDropDTO> CharacterDropHandler::Saved() {
    const auto seat = _currentActivityItem ? _currentActivityItem->GetComponent<ItemView>() : nullptr;
    return CharacterDropDTO{seat ? seat->UniqueSceneGUID() : "", GetObject().Position()};
}

void CharacterDropHandler::Restore(const CharacterDropDTO& place) {
    // No drag has checked this place, so the permission and the validated placement that the drop
    // works with are set by hand.
    SetCanBePlaced(true);
    GetObject().SetPosition(place.Position.ToVector3());
    SetLastValidatedPlacement(place.Position.ToVector3());

    if (!place.ParentGUID.empty()) {
        const auto seat = _characterView->GetBuildingController()->FindItemByGUID(place.ParentGUID);
        // If the seat cannot be found, the character stays at its saved position and no drop runs.
        if (!seat) return;
        _currentActivityItem = seat->GetComponent<CharacterActivityZone>();
    }
    DropStrategy()->Drop();
}

}  // namespace mimsy
