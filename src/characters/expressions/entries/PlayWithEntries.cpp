/*
 * Runs the entries that play an instrument, loop a move, take a photo or change a skin. The first
 * three need an item in the hand and return early without it; the skin entry does not look at the
 * hand. A repeated choice is recognised by the animation on the body's track 0: the instrument and
 * loop entries then go back to idle, and the photo entry ignores the choice. Only the instrument
 * entry subscribes to the character's drag and detach events, to put the instrument at rest.
 */
#include "characters/expressions/entries/PlayWithEntries.h"

#include "characters/expressions/entries/HeldItemSteps.h"
#include "characters/persistence/CharacterSkinHandler.h"
#include "characters/views/CharacterView.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Puppet.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "items/entertainment/FlashCameraControler.h"
#include "items/entertainment/MusicInstrumentHandler.h"
#include "items/entertainment/RadioController.h"

namespace mimsy {

using namespace engine;

namespace {
constexpr const char* kNothingHeld = "No object held by character to Animate.";
constexpr const char* kBodyIdle = "Common/idle";

Ref<Puppet> RigOf(const ItemView& item) { return item.GetComponentInDescendants<Puppet>(); }
}  // namespace

ENGINE_REGISTER(InstrumentAnimationObjectSO);
ENGINE_REGISTER(LoopAnimationObjectSO);
ENGINE_REGISTER(TakePhotoEntrySO);
ENGINE_REGISTER(SkinEntrySO);

// Instruments

void InstrumentAnimationObjectSO::Describe(Schema<InstrumentAnimationObjectSO>& schema) {
    using Self = InstrumentAnimationObjectSO;
    schema.Extends<ExpressionMenuEntrySO>()
        .Field("_characterSkeletonDataAsset", &Self::_characterSkeletonDataAsset)
        .Required("_characterAnimationName", &Self::_characterAnimationName)
        .Field("_characterIdleAnimationName", &Self::_characterIdleAnimationName)
        .Field("_objectSkeletonDataAsset", &Self::_objectSkeletonDataAsset)
        .Field("_objectAnimationName", &Self::_objectAnimationName)
        .Field("_objectIdleAnimationName", &Self::_objectIdleAnimationName)
        .Field("_useCustomRotationAndPosition", &Self::_useCustomRotationAndPosition)
        .Field("_customRotation", &Self::_customRotation)
        .Field("_pivotOffset", &Self::_pivotOffset);
}

void InstrumentAnimationObjectSO::Play(CharacterView& character) {
    _characterView = &character;
    const Ref<ItemView> item = TakeHeldItem(character, true, kNothingHeld);
    if (!item) return;
    const auto instrument = item->GetComponent<MusicInstrumentHandler>();
    if (!instrument) return Log::Warning("Held Object: Missing Instrument Handler");
    // Runs for a start and a stop alike. Hook removes its earlier subscriptions first, so repeated
    // choices do not pile them up.
    Hook(character);

    const auto body = BodyOf(character);
    const auto rig = RigOf(*item);
    // The body's track 0 serves as the record of whether the character is playing, so another
    // animation set in between makes the next choice a start again. Without a body there is
    // nothing to compare, and the choice counts as a start.
    const bool starts = !body || body->CurrentName(0) != _characterAnimationName;
    if (starts) {
        if (_useCustomRotationAndPosition) {
            Object& object = item->GetObject();
            object.SetRotation(FromAngle(_customRotation));
            // The offset is added to the position the hand gives the item, so _pivotOffset is
            // relative to the grip and not a place of its own.
            object.SetLocalPosition(object.LocalPosition() + _pivotOffset);
        }
        // Its own tune, from a tap, starts afresh with the character.
        instrument->StopMusic();
        // The radios are silenced before PlayMusic below, so that the two do not sound together.
        RadioController::StopMusic();
        if (body) body->Play(0, _characterAnimationName, true);
        instrument->PlayMusic(character);
        if (rig && !_objectAnimationName.empty()) rig->Play(0, _objectAnimationName, true);
        return;
    }
    if (_useCustomRotationAndPosition) Rest(*item, true);
    instrument->StopMusic();
    // The body needs no check here: `starts` is true when there is none, and that branch has
    // returned.
    body->Play(0, _characterIdleAnimationName, true);
    if (rig) rig->Play(0, _objectIdleAnimationName, true);
}

// With `position` false only the rotation is undone, and the item stays where it is.
void InstrumentAnimationObjectSO::Rest(ItemView& instrument, bool position) const {
    Object& object = instrument.GetObject();
    object.SetRotation(FromAngle(0));
    if (!position) return;
    const Ref<Object> pivot = instrument.CustomPivot();
    // Worked out from the pivot, not by subtracting _pivotOffset, so resting twice gives the same
    // place. A pivot at (0.1, 0.3) puts the item at (-0.1, -0.3), whatever offset was added
    // before.
    object.SetLocalPosition(pivot ? -pivot->LocalPosition() : Vec3());
}

void InstrumentAnimationObjectSO::Hook(CharacterView& character) {
    _inputHandler = character.InputHandler();
    Unhook(character);
    const Ref<CharacterView> who = &character;
    // The tune stops by the instrument's own hooks; these only put the instrument at rest.
    if (_inputHandler) {
        _inputHandler->OnBeginDrag.Subscribe(*this, [this, who] {
            if (!who) return;
            // The hand is read when the drag begins, not when the hook is made, so what gets
            // rested is the item held at that moment.
            const BoneSlot& hand = who->HandSlot();
            const auto item =
                CharacterView::IsSlotOcuppied(hand) ? hand.AttachedItem->GetComponent<ItemView>() : nullptr;
            if (item) {
                if (_useCustomRotationAndPosition) Rest(*item, true);
                if (const auto rig = RigOf(*item)) rig->Play(0, _objectIdleAnimationName, true);
            }
            // Runs even when the hand turned out to be empty, so one drag ends both subscriptions.
            Unhook(*who);
        });
    }
    character.OnDeattachObject.Subscribe(*this, [this, who](const Ref<ItemView>& released) {
        if (who) Unhook(*who);
        if (!released) return;
        // The item has left the hand, so a position reckoned from the grip no longer applies; only
        // the turn is undone.
        if (_useCustomRotationAndPosition) Rest(*released, false);
        if (const auto rig = RigOf(*released)) rig->Play(0, _objectIdleAnimationName, true);
    });
}

void InstrumentAnimationObjectSO::Unhook(CharacterView& character) {
    if (const auto input = character.InputHandler()) input->OnBeginDrag.UnsubscribeAll(*this);
    character.OnDeattachObject.UnsubscribeAll(*this);
}

// Looping with what is held

void LoopAnimationObjectSO::Describe(Schema<LoopAnimationObjectSO>& schema) {
    using Self = LoopAnimationObjectSO;
    schema.Extends<ExpressionMenuEntrySO>()
        .Field("skeletonDataAsset", &Self::skeletonDataAsset)
        .Required("animationName", &Self::animationName)
        .Field("idleAnimationName", &Self::idleAnimationName)
        .Field("_resetRotation", &Self::_resetRotation);
}

void LoopAnimationObjectSO::Play(CharacterView& character) {
    const Ref<ItemView> item = TakeHeldItem(character, true, kNothingHeld);
    if (!item) return;
    // Done before the toggle below, so the item is straightened when the loop starts and also when
    // it ends.
    if (_resetRotation) Straighten(*item);
    const auto body = BodyOf(character);
    if (!body) return;
    // Switches between the two: if track 0 already plays animationName, this choice brings back
    // idleAnimationName, and anything else there gives way to animationName.
    body->Play(0, body->CurrentName(0) != animationName ? animationName : idleAnimationName, true);
}

// Photos

void TakePhotoEntrySO::Describe(Schema<TakePhotoEntrySO>& schema) {
    using Self = TakePhotoEntrySO;
    schema.Extends<ExpressionMenuEntrySO>()
        .Field("skeletonDataAsset", &Self::skeletonDataAsset)
        .Required("_animationName", &Self::_animationName)
        .Field("_idleAnimationName", &Self::_idleAnimationName)
        .Field("_delayBeforePhoto", &Self::_delayBeforePhoto);
}

void TakePhotoEntrySO::Play(CharacterView& character) {
    const Ref<ItemView> item = TakeHeldItem(character, true, kNothingHeld);
    if (!item) return;
    const Ref<FlashCameraControler> camera = item->GetComponent<FlashCameraControler>();
    if (!camera) return Log::Warning("Held Object needs a FlashCameraControler");
    const auto body = BodyOf(character);
    if (!body) return;
    // While the photo animation is still current on track 0, a further choice neither restarts it
    // nor sets a second timer. Once the queued idle has taken over, the next photo can be taken.
    if (body->CurrentName(0) == _animationName) return Log::Info("Already taken a photo. Skip");

    body->Play(0, _animationName);
    body->Queue(0, _idleAnimationName, true);
    // The delay, 0.5 seconds by default, lets the character's move get under way before the click.
    // The camera is checked again when the time is up, because it may be gone by then even if the
    // character is not.
    AfterFor(character, _delayBeforePhoto, [camera] {
        if (camera) camera->TakePhoto();
    });
}

// Skins

void SkinEntrySO::Describe(Schema<SkinEntrySO>& schema) {
    schema.Extends<ExpressionMenuEntrySO>()
        .Field("skeletonDataAsset", &SkinEntrySO::skeletonDataAsset)
        .Required("skinName", &SkinEntrySO::skinName);
}

void SkinEntrySO::Play(CharacterView& character) {
    // A character without a skin handler is left as it is.
    if (const auto skins = character.CharacterSkinHandler()) skins->SetSkin(skinName);
}

EntryPicture SkinEntrySO::PoseAsPicture(Puppet& picture) const {
    // Checked first, so a rig that lacks the skin yields no picture instead of one in the wrong
    // clothes.
    if (!picture.HasSkin(skinName)) return EntryPicture::None;
    picture.SetSkin(skinName);
    // The entry has no animation of its own to show, so the skin is pictured on the common idle.
    return PoseAt(picture, 0, kBodyIdle, 0);
}

}  // namespace mimsy
