/*
 * Finds the item in a character's hand, sets it straight, lets go of it or uses it up, and times
 * what follows. The functions keep no state: a caller starts with TakeHeldItem, stops if it
 * returns nothing, and passes the item on to the others.
 */
#include "characters/expressions/entries/HeldItemSteps.h"

#include "WickFramework/audio/AudioCoreManager.h"
#include "characters/views/CharacterView.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

namespace {
constexpr const char* kBodyIdle = "Common/idle";
constexpr int kBodyTrack = 0;
}  // namespace

Ref<ItemView> TakeHeldItem(CharacterView& character, bool showing, std::string_view warning) {
    if (!character.HasAttachedItem()) return nullptr;
    if (showing) character.ShowBoneSlots(true);
    const BoneSlot& hand = character.HandSlot();
    // The slot is tested before AttachedItem is followed. An attached object without an ItemView
    // counts as nothing in the hand, and gets the warning too.
    const Ref<ItemView> item =
        CharacterView::IsSlotOcuppied(hand) ? hand.AttachedItem->GetComponent<ItemView>() : nullptr;
    if (!item) Log::Warning("{}", warning);
    return item;
}

void Straighten(ItemView& item) {
    Object& object = item.GetObject();
    object.SetLocalRotation(FromAngle(0));
    const Ref<Object> pivot = item.CustomPivot();
    // Brings the pivot to the parent's origin: a pivot at (0.2, 0.5) on an item of scale 2 puts
    // the item at (-0.4, -1). The x scale serves for every axis.
    object.SetLocalPosition(pivot ? -pivot->LocalPosition() * object.LocalScale().x : Vec3());
}

void ReleaseHands(CharacterView& character, bool setIdleAnimation) {
    character.DeattachItem(GenericBone::Hand, setIdleAnimation);
}

void PlayOnceThenIdle(Puppet& body, const std::string& animation) {
    if (animation.empty()) {
        body.Play(kBodyTrack, kBodyIdle);
        return;
    }
    body.Play(kBodyTrack, animation);
    body.Queue(kBodyTrack, kBodyIdle, true);
}

void UseUp(ItemView& item) {
    // Has to come before Destroy, since it works on the item itself.
    RemoveWithContents(item);
    item.GetObject().Destroy();
}

void AfterFor(CharacterView& character, float seconds, std::function<void()> then) {
    tween::After(character, seconds, std::move(then)).Unscaled();
}

Ref<Puppet> BodyOf(const CharacterView& character) { return character.GetComponentInDescendants<Puppet>(); }

void PlayEffect(const Ref<AudioClip>& clip) {
    if (!clip) return;
    if (const auto audio = wick::AudioCoreManager::Get()) audio->PlaySound(clip, false);
}

}  // namespace mimsy
