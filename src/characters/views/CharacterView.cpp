// A character's life in a house. What it holds is in CharacterViewSlots.cpp.
#include "characters/views/CharacterView.h"

#include "characters/persistence/CharacterPersistenceHandler.h"
#include "characters/persistence/CharacterSkinHandler.h"
#include "characters/views/CharacterAnimationsHandler.h"
#include "characters/views/CharacterRenderingHandler.h"
#include "characters/views/IConsumable.h"
#include "engine/core/Log.h"
#include "engine/skeleton/BoneFollower.h"
#include "houses/house/BuildingControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(CharacterView);
// This handler is written wholly in its header, so it is registered here beside the view that uses
// it.
ENGINE_REGISTER(CharacterRenderingHandler);

void CharacterView::Describe(Schema<CharacterView>& schema) {
    schema.Extends<InteractiveView>()
        .Field("_boneSlots", &CharacterView::_boneSlots)
        .Field("characterType", &CharacterView::_characterType)
        .Required("_animationsHandler", &CharacterView::_animationsHandler)
        .Required("_persistenceHandler", &CharacterView::_persistenceHandler)
        .Required("_characterSkinHandler", &CharacterView::_characterSkinHandler)
        .Shown("_currentState", &CharacterView::_currentState)
        .Operation("ShowBoneSlots", &CharacterView::ShowBoneSlots)
        .Operation("DettachAndDropItem", &CharacterView::DettachAndDropItem);
}

void CharacterView::OnValidate() {
    // HeadSlot indexes the list without a check, so at least three slots are needed: two throw,
    // three pass.
    if (_boneSlots.size() <= kHeadSlot) throw ContentError("_boneSlots must begin with the two hands and the head.");
    for (BoneSlot& slot : _boneSlots) {
        slot.Transform = GetObject().FindDescendant(slot.BoneName);
        if (slot.Transform) {
            slot.SkeletonBone = slot.Transform->GetComponent<BoneFollower>();
        } else {
            // A missing bone is only logged and the slot stays without a Transform, so users of a
            // slot must test for null, as CharacterActionsListener::IsHandOutOfSight does.
            Log::Error("Hueso no encontrado");
        }
    }
}

// Has to come before the record is loaded: CharacterDropHandler::Restore looks up a saved seat
// through the house that is set here.
void CharacterView::Setup(Ref<BuildingControl> house) {
    SetBuildingController(house);
    house->StoreCharacterView(this);
    _characterSkinHandler->Initialize(_persistenceHandler, house->BuildingID(), _characterType);
}

void CharacterView::Delete(bool deleteSaveData) {
    // The choice is handed over before Destroy, while the persistence handler is still there to
    // take it.
    _persistenceHandler->SetDeleteData(deleteSaveData);
    GetObject().Destroy();
}

void CharacterView::LoadRecord() { _persistenceHandler->Load(); }

// CharacterDropHandler calls this at the end of a placement, once a standing character is inside
// its zone.
void CharacterView::SaveRecord() { _persistenceHandler->Save(); }

void CharacterView::OnBeginDrag() {
    InteractiveView::OnBeginDrag();
    ShowBoneSlots(true);
    // Picked up with its mouth full, it stops eating, and has its food back.
    const BoneSlot& hand = HandSlot();
    // With both hands empty HandSlot still returns the first, so the slot must be tested before
    // its item is used. Something in hand that is no IConsumable is simply kept.
    if (!_eating || !IsSlotOcuppied(hand)) return;
    if (const auto consumable = hand.AttachedItem->GetComponent<IConsumable>()) consumable->OnHolderPickedUp();
}

// Compares the cast member, not the object: two views of the same type are equal, and null equals
// nothing.
bool CharacterView::IsEqual(const Ref<CharacterView>& other) const {
    return other && other->_characterType == _characterType;
}

Ref<CharacterRenderingHandler> CharacterView::GetRenderingHandler() const {
    return RenderingHandler().As<CharacterRenderingHandler>();
}

}  // namespace mimsy
