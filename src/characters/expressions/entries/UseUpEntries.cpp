/*
 * Carries out three entries that consume what a character holds: eating it, using it up with a
 * move, and swapping an empty balloon for an inflated one. Each Play starts from the item in the
 * hand and gives up if there is none. Eating finishes at once, while the other two start the
 * body's move and leave the rest to delayed callbacks. By the time a callback runs, a finger may
 * have taken the item, so the callbacks check again who holds it before they change or remove
 * anything.
 */
#include "characters/expressions/entries/UseUpEntries.h"

#include "app/catalogue/ItemModelData.h"
#include "characters/eating/EatActionControl.h"
#include "characters/expressions/entries/HeldItemSteps.h"
#include "characters/views/CharacterView.h"
#include "characters/views/ItemToss.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Puppet.h"
#include "houses/house/BuildingControl.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/rooms/RoomController.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

namespace {
constexpr const char* kNothingHeld = "No object held by character to Animate.";
// Shared by the entry that uses an item up and the one that inflates a balloon.
constexpr const char* kNothingToThrow = "No object held by character to throw.";
constexpr const char* kBodyIdle = "Common/idle";
// Body moves play on track 0; this track is emptied as they begin.
constexpr int kFaceTrack = 1;
/// How far below the hand the new balloon is taken, so that its ribbon, not its middle, is in the paw.
constexpr float kBalloonDrop = 1;
}  // namespace

ENGINE_REGISTER(EatFoodAnimationEntrySO);
ENGINE_REGISTER(RemoveObjectAndAnimateEntrySO);
ENGINE_REGISTER(InflateBalloonEntrySO);

// Eating

void EatFoodAnimationEntrySO::Describe(Schema<EatFoodAnimationEntrySO>& schema) {
    schema.Extends<ExpressionMenuEntrySO>().Field("pictureAnimation", &EatFoodAnimationEntrySO::pictureAnimation);
}

// The reaction is added before the hands are released, and it is given the character's object as
// the eater. An item without EatActionControl ends the call before ReleaseHands, so this method
// does not make the character let go of it.
void EatFoodAnimationEntrySO::Play(CharacterView& character) {
    const Ref<ItemView> item = TakeHeldItem(character, false, kNothingHeld);
    if (!item) return;
    const auto food = item->GetComponent<EatActionControl>();
    if (!food) return Log::Warning("Trying to eat object without EatActionControl component. Skipping action.");
    food->AddReaction(&character.GetObject());
    ReleaseHands(character, false);
}

// Using up

void RemoveObjectAndAnimateEntrySO::Describe(Schema<RemoveObjectAndAnimateEntrySO>& schema) {
    using Self = RemoveObjectAndAnimateEntrySO;
    schema.Extends<ExpressionMenuEntrySO>()
        .Field("skeletonDataAsset", &Self::skeletonDataAsset)
        .Field("animationName", &Self::animationName)
        .Field("_hideItemDelay", &Self::_hideItemDelay)
        .Field("_removeItemDelay", &Self::_removeItemDelay)
        .Field("_heldItemAnimation", &Self::_heldItemAnimation)
        .Field("_removeSFX", &Self::_removeSFX);
}

// Plays the item's own animation, schedules the vanishing and the removal, then starts the body's
// move. The removal delay is corrected first: hiding at 2 and removing at 1 gives a removal at
// 2.1. The corrected value is written to the entry itself, so later plays use it too.
void RemoveObjectAndAnimateEntrySO::Play(CharacterView& character) {
    const Ref<ItemView> item = TakeHeldItem(character, true, kNothingToThrow);
    if (!item) return;
    if (!_heldItemAnimation.empty()) {
        if (const auto rig = item->GetComponentInDescendants<Puppet>()) rig->Play(0, _heldItemAnimation);
    }
    // It cannot go before it has vanished.
    if (_hideItemDelay > _removeItemDelay) _removeItemDelay = _hideItemDelay + 0.1f;

    // A finger that takes the item before it vanishes keeps it; once it has vanished, it goes whatever happens.
    const Ref<CharacterView> who = &character;
    // Held means lying anywhere under the character's object. The item is tested first, so one
    // that has been destroyed counts as not held.
    const auto isHeld = [who, item] { return item && item->GetObject().IsWithin(who->GetObject()); };
    AfterFor(character, _hideItemDelay, [item, isHeld, vanish = _removeSFX] {
        if (!isHeld()) return;
        // A scale of zero hides the item and also marks it as vanished; the removal callback reads
        // that mark.
        item->GetObject().SetLocalScale(0.0f);
        PlayEffect(vanish);
    });
    AfterFor(character, _removeItemDelay, [who, item, isHeld] {
        if (!item) return;
        const bool held = isHeld();
        // Out of the hand and still at some size means it was taken in time, so it stays. Out of
        // the hand at scale zero means it had already vanished, so it is used up.
        if (!held && item->GetObject().LocalScale().x != 0) return;
        // Hands that no longer hold this item are left alone, since they may hold something else
        // by now.
        if (held) ReleaseHands(*who, true);
        UseUp(*item);
    });
    if (const auto body = BodyOf(character)) {
        body->PlayEmpty(kFaceTrack);
        PlayOnceThenIdle(*body, animationName);
    }
}

// Blowing up a balloon

void InflateBalloonEntrySO::Describe(Schema<InflateBalloonEntrySO>& schema) {
    using Self = InflateBalloonEntrySO;
    schema.Extends<ExpressionMenuEntrySO>()
        .Field("skeletonDataAsset", &Self::skeletonDataAsset)
        .Field("animationName", &Self::animationName)
        .Field("_removeItemDelay", &Self::_removeItemDelay)
        .Field("_dropItemDelay", &Self::_dropItemDelay)
        .Required("_inflatedBalloon", &Self::_inflatedBalloon)
        .Field("_inflateAnimationName", &Self::_inflateAnimationName)
        .Field("_inflateSFX", &Self::_inflateSFX);
}

// The empty balloon is remembered here and handed through Generate to OnInstanceSuccess, which
// compares it with what the hand holds by then. Nothing is taken from the hand yet, so a failure
// on the way leaves the empty balloon where it is.
void InflateBalloonEntrySO::Play(CharacterView& character) {
    if (character.BoneSlots().empty()) return;
    character.ShowBoneSlots(true);
    const BoneSlot& hand = character.HandSlot();
    const Ref<ItemView> empty =
        CharacterView::IsSlotOcuppied(hand) ? hand.AttachedItem->GetComponent<ItemView>() : nullptr;
    if (!empty) return Log::Warning("{}", kNothingToThrow);

    const Ref<CharacterView> who = &character;
    AfterFor(character, _removeItemDelay, [this, who, empty] {
        if (who) Generate(_inflatedBalloon, *who, empty);
    });
    if (const auto body = BodyOf(character)) {
        body->ClearTrack(kFaceTrack);
        body->PlayEmpty(kFaceTrack);
        if (animationName.empty()) {
            body->Play(0, kBodyIdle);
        } else {
            body->Play(0, animationName, true);
        }
    }
}

// The new balloon is made at the hand's position but under the room's container, so the character
// must stand in a room of a house. Without a room or balloon data, the attempt ends with a
// warning.
void InflateBalloonEntrySO::Generate(Ref<ItemModelData> data, CharacterView& character, Ref<ItemView> empty) const {
    const auto house = character.GetBuildingController();
    const auto room = house ? house->GetRoomByPosition(character.GetObject().Position()) : nullptr;
    if (!data || !room) return Log::Warning("No room for the balloon of {}", character.GetObject().Name());
    const Ref<CharacterView> who = &character;
    const Placement placement{.parent = room->ItemsContainer(), .position = character.HandSlot().Transform->Position()};
    Assets::InstantiateLater(character, data->Prefab, placement, [this, who, empty](Ref<Object> made) {
        const auto balloon = made ? made->GetComponent<ItemView>() : nullptr;
        if (!balloon) return engine::Destroy(made);
        OnInstanceSuccess(*balloon, *who, empty);
    });
}

// Swaps the balloons in a fixed order: the room and house are read from the empty balloon before
// it is used up, and the hand is released before the new one is attached.
void InflateBalloonEntrySO::OnInstanceSuccess(ItemView& balloon, CharacterView& character,
                                              const Ref<ItemView>& empty) const {
    // Meanwhile a finger may have taken the empty balloon, or handed over something else: that is not to be lost.
    const BoneSlot& hand = character.HandSlot();
    // The very same object must be in the slot; another item of the same kind does not count.
    const bool stillHeld = empty && CharacterView::IsSlotOcuppied(hand) && hand.AttachedItem == &empty->GetObject();
    if (!stillHeld) {
        Log::Info("The empty balloon is no longer in the hand of {}", character.GetObject().Name());
        balloon.GetObject().Destroy();
        return;
    }
    const int roomID = empty->CurrentRoom();
    const auto house = empty->GetBuildingController();
    ReleaseHands(character, false);
    balloon.InitializeItem(roomID, house, {.forceNewGUID = true});
    UseUp(*empty);
    PlayEffect(_inflateSFX);

    // The empty balloon is already used up here, so a failed attachment does not bring it back. It
    // also skips the swelling and the timed release.
    if (!character.TryAttachItem(GenericBone::Hand, balloon)) return Log::Info("Cannot Attach Balloon");
    balloon.GetObject().SetPosition(balloon.GetObject().Position() - Vec3(0, kBalloonDrop, 0));

    const auto rig = balloon.GetComponentInDescendants<Puppet>();
    // Without a rig that has this animation, no release is scheduled, and the balloon stays in the
    // hand.
    if (!rig || !rig->HasAnimation(_inflateAnimationName)) return;
    rig->Play(0, _inflateAnimationName);
    rig->Queue(0, "idle", true);
    const Ref<CharacterView> who = &character;
    const Ref<ItemView> inflated = &balloon;
    // The body returns to idle even if the balloon has been taken meanwhile; letting go depends on
    // the check below.
    AfterFor(character, _dropItemDelay, [who, inflated] {
        Log::Info("Delayed Call");
        if (const auto body = BodyOf(*who)) body->Play(0, kBodyIdle);
        // Only if it is still this character's to let go of.
        if (!inflated || !inflated->GetObject().IsWithin(who->GetObject())) return;
        ReleaseHands(*who, true);
        OnCompleteDropAnimation(*inflated);
    });
}

}  // namespace mimsy
