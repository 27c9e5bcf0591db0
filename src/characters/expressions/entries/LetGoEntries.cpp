/*
 * Ends a hold in one of two ways: the item is let go where it is, or thrown to the floor. Both
 * Play methods find the item, detach it from the character, set the body moving, and only then
 * pass the item on, to the drop handling or to ThrowToFloor. With nothing in the hand they return
 * before the release.
 */
#include "characters/expressions/entries/LetGoEntries.h"

#include <algorithm>

#include "characters/expressions/entries/HeldItemSteps.h"
#include "characters/views/CharacterView.h"
#include "characters/views/ItemToss.h"
#include "engine/audio/AudioClip.h"
#include "engine/skeleton/Puppet.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

namespace {
constexpr const char* kNothingToThrow = "No object held by character to throw.";
constexpr int kFaceTrack = 1;
}  // namespace

ENGINE_REGISTER(DropFloatingObjectEntrySO);
ENGINE_REGISTER(ThrowHeldObjectEntrySO);

void DropFloatingObjectEntrySO::Describe(Schema<DropFloatingObjectEntrySO>& schema) {
    using Self = DropFloatingObjectEntrySO;
    schema.Extends<ExpressionMenuEntrySO>()
        .Field("skeletonDataAsset", &Self::skeletonDataAsset)
        .Field("animationName", &Self::animationName);
}

void DropFloatingObjectEntrySO::Play(CharacterView& character) {
    const Ref<ItemView> item = TakeHeldItem(character, true, kNothingToThrow);
    if (!item) return;
    // The release is asked to set the idle, so an empty animationName needs nothing more below. A
    // named one has to be played after this, or the idle would replace it.
    ReleaseHands(character, true);
    if (!animationName.empty()) {
        if (const auto body = BodyOf(character)) PlayOnceThenIdle(*body, animationName);
    }
    item->RenderingHandler()->SetDraggingLayer();
    // As if a finger had let go of it here, taken from the character or not.
    OnCompleteDropAnimation(*item);
}

void ThrowHeldObjectEntrySO::Describe(Schema<ThrowHeldObjectEntrySO>& schema) {
    using Self = ThrowHeldObjectEntrySO;
    schema.Extends<ExpressionMenuEntrySO>()
        .Field("arcHeight", &Self::arcHeight)
        .Field("throwDistance", &Self::throwDistance)
        .Field("throwDuration", &Self::throwDuration)
        .Field("minimumFloorY", &Self::minimumFloorY)
        .Field("skeletonDataAsset", &Self::skeletonDataAsset)
        .Field("animationName", &Self::animationName)
        .Field("_throwSFX", &Self::_throwSFX)
        .Field("_crashSFX", &Self::_crashSFX);
}

void ThrowHeldObjectEntrySO::Play(CharacterView& character) {
    const Ref<ItemView> item = TakeHeldItem(character, true, kNothingToThrow);
    if (!item) return;
    ReleaseHands(character, true);
    if (const auto body = BodyOf(character)) {
        // Empties track 1 separately, because PlayOnceThenIdle works on track 0 alone.
        body->PlayEmpty(kFaceTrack);
        PlayOnceThenIdle(*body, animationName);
    }
    // Takes the lower of the character's height and minimumFloorY. With the default of -1.4, a
    // character at y 2 throws down to -1.4, and one at y -3 throws to -3.
    const float landing = std::min(character.GetObject().Position().y, minimumFloorY);
    std::function<void(ItemView&)> onLanded;
    // Stays empty without a crash sound, and then nothing here uses the item up. The callback
    // holds its own reference to the clip and calls a static method, so it needs nothing from this
    // entry when the item lands.
    if (_crashSFX) onLanded = [crash = _crashSFX](ItemView& landed) { OnCompleteThrowAnimation(landed, crash); };
    ThrowToFloor(*item, landing, {throwDistance, arcHeight, throwDuration}, std::move(onLanded));
    PlayEffect(_throwSFX);
}

void ThrowHeldObjectEntrySO::OnCompleteThrowAnimation(ItemView& item, const Ref<AudioClip>& crash) {
    PlayEffect(crash);
    UseUp(item);
}

}  // namespace mimsy
