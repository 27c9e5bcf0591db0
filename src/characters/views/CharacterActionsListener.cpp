/*
 * Lets a character react to action events, whether it is pressed or something is dropped on it.
 * Both ways lead into ProcessCharacterActionEvent, which first tries to take the item if the event
 * asks for that, then plays the event's animation and last passes its secondary events on to the
 * listeners of the house. A refusal stops the chain, so neither animation nor secondary events
 * follow an item that was not taken.
 */
#include "characters/views/CharacterActionsListener.h"

#include <algorithm>

#include "characters/views/CharacterAnimationsHandler.h"
#include "characters/views/CharacterView.h"
#include "characters/views/IConsumable.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/house/BuildingControl.h"
#include "houses/views/ItemView.h"
#include "houses/views/PressableBlocker.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CharacterActionsListener);

void CharacterActionsListener::Describe(Schema<CharacterActionsListener>& schema) {
    schema.Extends<Component>()
        .Required("_boundsCollider", &CharacterActionsListener::_boundsCollider)
        .Required("_boundsColliderHead", &CharacterActionsListener::_boundsColliderHead)
        .Required("_boundsColliderBody", &CharacterActionsListener::_boundsColliderBody);
}

void CharacterActionsListener::OnCreate() {
    _animationsHandler = GetComponent<CharacterAnimationsHandler>();
    _selfView = GetComponent<CharacterView>();
}

void CharacterActionsListener::OnActivatorPressAction(EventRef actionEvent) {
    Log::Info("Hi");
    // A press brings no second object, so the character itself stands in for it.
    ProcessCharacterActionEvent(actionEvent, GetObject());
}

void CharacterActionsListener::OnDropAction(EventRef actionEvent, ObjectRef other) {
    Log::Info("Action received: {}", actionEvent->Name());
    ProcessCharacterActionEvent(actionEvent, *other);
}

void CharacterActionsListener::ProcessCharacterActionEvent(const EventRef& actionEvent, const Object& other) {
    // The cast is to a reference, so an event of another type throws std::bad_cast instead of
    // giving null.
    const auto& action = dynamic_cast<const CharacterActionEvent&>(*actionEvent);
    // Hidden behind a door or on its way into the panel, it would make off with the item.
    const bool canTake = GetObject().IsActive() && !IsBeingDestroyed();
    if (const auto item = other.GetComponent<ItemView>(); item && action.AttachToBone) {
        // An item that is already taken, or that comes when the character cannot take anything, is
        // left untouched: it does not even get the fall of OnFailAction.
        if (!canTake || item->DropHandler()->IsTaken()) return;
        // The hidden hand is tested before TryTake, so nothing is attached that would have to be
        // let go again. The head is exempt, since what it wears does not go to the hand.
        if ((action.GenericBone != GenericBone::Head && IsHandOutOfSight()) || !TryTake(action, *item)) {
            return OnFailAction(*item);
        }
        OfferToMouth(*item);
    }
    if (action.TriggerAnimation && !action.Animation.empty()) {
        _animationsHandler->SetAnimation(action.Animation, action.LoopAnimation, action.AnimationTrack);
    }
    SendSecondaryEvents(action);
}

// Switches off the item's dropping and changes its layer before it tries the slot; OnFailAction
// undoes both when the slot refuses. The generic bone wins over the specific one. With neither, it
// returns true and attaches nothing, so the animation and the secondary events still follow.
bool CharacterActionsListener::TryTake(const CharacterActionEvent& action, ItemView& item) {
    item.DisableDropBehaviour(true);
    item.RenderingHandler()->SetAsSubChildrenView();
    if (action.GenericBone != GenericBone::None) return _selfView->TryAttachItem(action.GenericBone, item);
    return action.SpecificBone.empty() || _selfView->TryAttachItem(action.SpecificBone, item);
}

void CharacterActionsListener::OfferToMouth(const ItemView& item) const {
    const BoneSlot& hand = _selfView->HandSlot();
    // HandSlot may hold an older item while this one went to the head or to no slot, so the item
    // itself is compared, not just whether the hand is full.
    const bool isInHand = CharacterView::IsSlotOcuppied(hand) && hand.AttachedItem == &item.GetObject();
    if (!isInHand) return;
    if (const auto consumable = item.GetComponent<IConsumable>()) consumable->OnTakenInHand(*_selfView);
}

bool CharacterActionsListener::IsHandOutOfSight() const {
    const Ref<Object> seat = GetObject().Parent();
    const Ref<Object> hand = _selfView->HandSlot().Transform;
    if (!seat || !hand) return false;
    return std::ranges::any_of(physics::AtPoint(hand->Position()), [&](const Ref<Collider>& collider) {
        // Only a blocker that belongs to the character's own seat counts; one of other furniture
        // at the same point does not hide the hand.
        return collider->GetComponent<PressableBlocker>() && collider->GetObject().IsWithin(*seat);
    });
}

void CharacterActionsListener::SendSecondaryEvents(const CharacterActionEvent& action) const {
    for (const auto& secondary : action.TriggerEvents) {
        for (const auto& listener : _selfView->GetBuildingController()->GetItemListenersByEvent(secondary)) {
            if (listener) listener->OnSecondaryEventAction(secondary);
        }
    }
}

void CharacterActionsListener::OnFailAction(ItemView& item) {
    // Dropping is switched on again before OnDrop, so that the item falls with its normal
    // behaviour and layer.
    item.DisableDropBehaviour(false);
    item.RenderingHandler()->SetOriginalLayer();
    item.DropHandler()->OnDrop();
}

void CharacterActionsListener::ShowInteractionFeedback(bool show) {
    _selfView->RenderingHandler()->ShowInteractionFeedback(show);
}

Rect CharacterActionsListener::ListenerBounds(ActionTarget actionTarget) const {
    switch (actionTarget) {
        case ActionTarget::CharacterHead: return _boundsColliderHead->Bounds();
        case ActionTarget::CharacterBody: return _boundsColliderBody->Bounds();
        // Every target other than head and body gets the general bounds.
        default: return _boundsCollider->Bounds();
    }
}

}  // namespace mimsy
